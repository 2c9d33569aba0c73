<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../engine/Constants.h" line="+32"/>
        <source>Speed of light in vacuum</source>
        <translation>Lichtgeschwindigkeit im Vakuum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m/s</source>
        <extracomment>A unit of measurement, written with the symbols of the SI; most languages keep them as they are.</extracomment>
        <translation>m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational constant</source>
        <translation>Gravitationskonstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>N*m^2/kg^2</source>
        <extracomment>N is the newton, kg the kilogram.</extracomment>
        <translation>N*m^2/kg^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational acceleration</source>
        <translation>Erdbeschleunigung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>m/s^2</source>
        <translation>m/s^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electron mass</source>
        <translation>Elektronenmasse</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Proton mass</source>
        <translation>Protonenmasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutron mass</source>
        <translation>Neutronenmasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muon rest mass</source>
        <translation>Ruhemasse des Myons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atomic mass unit</source>
        <translation>Atomare Masseneinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electron charge</source>
        <translation>Elementarladung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C</source>
        <extracomment>The coulomb, the unit of electric charge (not degrees Celsius).</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planck constant</source>
        <translation>Plancksches Wirkungsquantum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>J*s</source>
        <extracomment>J is the joule, s the second.</extracomment>
        <translation>J*s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Boltzmann constant</source>
        <translation>Boltzmann-Konstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>J/K</source>
        <extracomment>J is the joule, K the kelvin.</extracomment>
        <translation>J/K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magnetic permeability</source>
        <translation>Magnetische Feldkonstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H/m</source>
        <extracomment>H is the henry, m the metre.</extracomment>
        <translation>H/m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dielectric permittivity</source>
        <translation>Elektrische Feldkonstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F/m</source>
        <extracomment>F is the farad, m the metre.</extracomment>
        <translation>F/m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classical electron radius</source>
        <translation>Klassischer Elektronenradius</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+42"/>
        <location line="+1"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Fine structure constant</source>
        <translation>Feinstrukturkonstante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bohr radius</source>
        <translation>Bohrscher Radius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rydberg constant</source>
        <translation>Rydberg-Konstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1/m</source>
        <extracomment>One per metre.</extracomment>
        <translation>1/m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fluxoid quantum</source>
        <translation>Magnetisches Flussquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wb</source>
        <extracomment>The weber, the unit of magnetic flux.</extracomment>
        <translation>Wb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bohr magneton</source>
        <translation>Bohrsches Magneton</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>J/T</source>
        <extracomment>J is the joule, T the tesla.</extracomment>
        <translation>J/T</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Electron magnetic moment</source>
        <translation>Magnetisches Moment (Elektron)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nuclear magneton</source>
        <translation>Kernmagneton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proton magnetic moment</source>
        <translation>Magnetisches Moment (Proton)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutron magnetic moment</source>
        <translation>Magnetisches Moment (Neutron)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muon magnetic moment</source>
        <translation>Magnetisches Moment (Myon)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compton wavelength of the electron</source>
        <translation>Compton-Wellenlänge (Elektron)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compton wavelength of the proton</source>
        <translation>Compton-Wellenlänge (Proton)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stefan-Boltzmann constant</source>
        <translation>Stefan-Boltzmann-Konstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>W/(m^2*K^4)</source>
        <extracomment>W is the watt, K the kelvin.</extracomment>
        <translation>W/(m^2*K^4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wien&apos;s displacement constant</source>
        <translation>Wiensche Verschiebungskonstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m*K</source>
        <extracomment>Metre times kelvin.</extracomment>
        <translation>m*K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avogadro&apos;s constant</source>
        <translation>Avogadro-Konstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1/mol</source>
        <extracomment>One per mole.</extracomment>
        <translation>1/mol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ideal gas volume at STP</source>
        <extracomment>The molar volume of an ideal gas at standard temperature and pressure (STP).</extracomment>
        <translation>Molares Normvolumen idealer Gase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m^3/mol</source>
        <extracomment>Cubic metre per mole.</extracomment>
        <translation>m^3/mol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gas constant</source>
        <translation>Gaskonstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>J/(mol*K)</source>
        <extracomment>J is the joule, K the kelvin.</extracomment>
        <translation>J/(mol*K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faraday constant</source>
        <translation>Faraday-Konstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C/mol</source>
        <extracomment>C is the coulomb.</extracomment>
        <translation>C/mol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantum Hall resistance</source>
        <translation>Quanten-Hall-Widerstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>omega</source>
        <extracomment>The ohm, the unit of electric resistance, written out as its letter&apos;s name (its symbol is the Greek capital omega).</extracomment>
        <translation>Ohm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electron charge to mass ratio</source>
        <translation>Spezifische Ladung des Elektrons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C/kg</source>
        <extracomment>C is the coulomb, kg the kilogram.</extracomment>
        <translation>C/kg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantum of circulation</source>
        <translation>Zirkulationsquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>J*s/kg</source>
        <extracomment>J is the joule, s the second, kg the kilogram.</extracomment>
        <translation>J*s/kg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gyromagnetic ratio of proton</source>
        <translation>Gyromagn. Verhältnis (Proton)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1/(s*T)</source>
        <extracomment>One per second and tesla.</extracomment>
        <translation>1/(s*T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Josephson frequency-voltage ratio</source>
        <translation>Josephson-Konstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hz/V</source>
        <extracomment>Hertz per volt.</extracomment>
        <translation>Hz/V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electron volt</source>
        <translation>Elektronenvolt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>J</source>
        <extracomment>The joule, the unit of energy.</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Celsius temperature</source>
        <extracomment>Zero degrees Celsius in kelvin.</extracomment>
        <translation>Nullpunkt der Celsius-Skala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>K</source>
        <extracomment>The kelvin, the unit of temperature.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical unit</source>
        <translation>Astronomische Einheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parsec</source>
        <translation>Parsec</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Natural logarithm base</source>
        <translation>Basis des natürlichen Logarithmus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archimedes&apos; constant</source>
        <translation>Kreiszahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Golden mean</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <location filename="../engine/FunctionRegistry.cpp" line="+125"/>
        <source>Absolute Value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round Up</source>
        <translation>Aufrunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Integer Factorials</source>
        <translation>Fakultät ganzer Zahlen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round Down</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Integer Part</source>
        <translation>Ganzzahliger Anteil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logarithm Base 10</source>
        <translation>Logarithmus zur Basis 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Natural Logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random Number From 0 to 1</source>
        <translation>Zufallszahl von 0 bis 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random Integer From 0 to N</source>
        <translation>Ganze Zufallszahl von 0 bis N</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 2 (Binary)</source>
        <translation>Umrechnung in Basis 2 (binär)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 3</source>
        <translation>Umrechnung in Basis 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 4</source>
        <translation>Umrechnung in Basis 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 5</source>
        <translation>Umrechnung in Basis 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 6</source>
        <translation>Umrechnung in Basis 6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 7</source>
        <translation>Umrechnung in Basis 7</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 8 (Octal)</source>
        <translation>Umrechnung in Basis 8 (oktal)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 9</source>
        <translation>Umrechnung in Basis 9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secant</source>
        <translation>Sekans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosecant</source>
        <translation>Kosekans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Inverse Sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inverse Cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Inverse Secant</source>
        <translation>Arkussekans</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Inverse Cosecant</source>
        <translation>Arkuskosekans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Cotangent</source>
        <translation>Arkuskotangens</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Cosine</source>
        <translation>Kosinus hyperbolicus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Tangent</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Secant</source>
        <translation>Sekans hyperbolicus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Cosecant</source>
        <translation>Kosekans hyperbolicus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hyperbolic Cotangent</source>
        <translation>Kotangens hyperbolicus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Hyperbolic Sine</source>
        <translation>Areasinus hyperbolicus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Hyperbolic Cosine</source>
        <translation>Areakosinus hyperbolicus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Hyperbolic Tangent</source>
        <translation>Areatangens hyperbolicus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverse Hyperbolic Secant</source>
        <translation>Areasekans hyperbolicus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverse Hyperbolic Cosecant</source>
        <translation>Areakosekans hyperbolicus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverse Hyperbolic Cotangent</source>
        <translation>Areakotangens hyperbolicus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seconds Past Midnight</source>
        <translation>Sekunden seit Mitternacht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day of Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../variables/HistoryFile.cpp" line="+180"/>
        <source>the history file %1 is not used: %2</source>
        <extracomment>%1 is the history file&apos;s name, %2 the reason.</extracomment>
        <translation>die Verlaufsdatei %1 wird nicht benutzt: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its name is not an absolute path</source>
        <translation>ihr Name ist kein absoluter Pfad</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>others may write its folder</source>
        <translation>andere dürfen in ihren Ordner schreiben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a link</source>
        <translation>sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a regular file of yours</source>
        <translation>sie ist keine gewöhnliche Datei von Ihnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another program holds its lock</source>
        <translation>ein anderes Programm hält ihre Sperre</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <location filename="../variables/Settings.cpp" line="+66"/>
        <source>The variables could not be saved: %1</source>
        <translation>Die Variablen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The variables could not be loaded: %1</source>
        <translation>Die Variablen konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the settings file &quot;%1&quot; is not a regular file.</source>
        <translation>die Einstellungsdatei „%1“ ist keine normale Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file &quot;%1&quot; is damaged: it is larger than 1 MiB. No values were loaded from it, and it is not replaced.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt: Sie ist größer als 1 MiB. Es wurden keine Werte aus ihr geladen, und sie wird nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is larger than 1 MiB and is kept as it is.</source>
        <translation>die Einstellungsdatei „%1“ ist größer als 1 MiB und bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be read%3.</source>
        <translation>die Einstellungsdatei „%1“ kann nicht gelesen werden%3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The settings file &quot;%1&quot; is damaged; only the values that could be read were loaded. Before the values are next saved, the damaged file is kept as &quot;%2&quot;.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt; nur die lesbaren Werte wurden geladen. Bevor die Werte das nächste Mal gespeichert werden, wird die beschädigte Datei als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the settings file &quot;%1&quot; cannot be written: its folder cannot be created%3.</source>
        <translation>die Einstellungsdatei „%1“ kann nicht geschrieben werden: Ihr Ordner kann nicht angelegt werden%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; cannot be written: its folder &quot;%2&quot; may not be written%3.</source>
        <translation>die Einstellungsdatei „%1“ kann nicht geschrieben werden: in ihren Ordner „%2“ darf nicht geschrieben werden%3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be locked: &quot;%2&quot; is not a regular file of this user. Remove it, then save again.</source>
        <translation>die Einstellungsdatei „%1“ kann nicht gesperrt werden: „%2“ ist keine normale Datei dieses Benutzers. Entfernen Sie sie und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be locked with &quot;%2&quot;%3.</source>
        <translation>die Einstellungsdatei „%1“ kann nicht mit „%2“ gesperrt werden%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is locked by another program (&quot;%2&quot;).</source>
        <translation>die Einstellungsdatei „%1“ ist von einem anderen Programm gesperrt („%2“).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is read-only and is left as it is.</source>
        <translation>die Einstellungsdatei „%1“ ist schreibgeschützt und bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; or a link on the way to it belongs to another user, so it is not used.</source>
        <translation>die Einstellungsdatei „%1“ oder ein symbolischer Link im Pfad dorthin gehört einem anderen Benutzer, daher wird sie nicht verwendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; is reached through a link in a folder that other users may change, so it is not used.</source>
        <translation>die Einstellungsdatei „%1“ wird über einen symbolischen Link in einem Ordner erreicht, den andere Benutzer ändern dürfen, daher wird sie nicht verwendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; was replaced by another program meanwhile; it is left as that program wrote it.</source>
        <translation>die Einstellungsdatei „%1“ wurde inzwischen von einem anderen Programm ersetzt; sie bleibt so, wie dieses Programm sie geschrieben hat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; would become larger than 1 MiB and is kept as it is.</source>
        <translation>die Einstellungsdatei „%1“ würde größer als 1 MiB werden und bleibt daher unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; cannot be written%3.</source>
        <translation>die Einstellungsdatei „%1“ kann nicht geschrieben werden%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; could not be written to the disk%3.</source>
        <translation>die Einstellungsdatei „%1“ konnte nicht auf den Datenträger geschrieben werden%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; did not read back as it was written; the old file is kept.</source>
        <translation>die Einstellungsdatei „%1“ ließ sich nicht so zurücklesen, wie sie geschrieben wurde; die alte Datei bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be replaced%3.</source>
        <translation>die Einstellungsdatei „%1“ kann nicht ersetzt werden%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is damaged, and no copy of it could be kept as &quot;%2&quot;%3.</source>
        <translation>die Einstellungsdatei „%1“ ist beschädigt, und es konnte keine Kopie von ihr als „%2“ aufbewahrt werden%3.</translation>
    </message>
</context>
<context>
    <name>sumwright</name>
    <message>
        <location filename="../windows/DisplayChoice.cpp" line="+36"/>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To run it without a display, start it under Xvfb:</source>
        <translation>Um das Programm ohne Anzeige auszuführen, starten Sie es unter Xvfb:</translation>
    </message>
</context>
<context>
    <name>sumwright-eval</name>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+64"/>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed.</extracomment>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>--list wants &apos;functions&apos; or &apos;constants&apos;</source>
        <translation>--list verlangt &apos;functions&apos; oder &apos;constants&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>options begin with &apos;--&apos;, so &apos;%1&apos; is none; write &apos;--&apos; before an expression that begins with &apos;-&apos;, as in: sumwright-eval -- &apos;%1&apos;</source>
        <extracomment>%1 is the word as typed, such as -h; the quoted texts stay as they are.</extracomment>
        <translation>Optionen beginnen mit &apos;--&apos;, &apos;%1&apos; ist also keine; schreiben Sie &apos;--&apos; vor einen Ausdruck, der mit &apos;-&apos; beginnt, etwa: sumwright-eval -- &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]
       sumwright-eval --list functions|constants
</source>
        <extracomment>The program&apos;s name and its options stay as they are; EXPRESSION names what the user gives.</extracomment>
        <translation>Aufruf: sumwright-eval [--rad] [--rewrite] [--explain] [AUSDRUCK ...]
        sumwright-eval --list functions|constants
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>angles in radians (the default is degrees)</source>
        <translation>Winkel im Bogenmaß (sonst in Grad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the text handed to the engine instead of evaluating it</source>
        <translation>den Text für den Rechenkern ausgeben, statt ihn auszuwerten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for each error, say why and where on standard error</source>
        <translation>zu jedem Fehler auf der Standardfehlerausgabe sagen, warum und wo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list the functions or the constants (WHAT) and exit</source>
        <translation>die Funktionen oder die Konstanten (WHAT) auflisten und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>take every further argument as an expression</source>
        <translation>jedes weitere Argument als Ausdruck nehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Runs the Sumwright calculator&apos;s Evaluate command on each EXPRESSION, or on each line
of standard input when no EXPRESSION is given, and prints what the result field
would show: one line for each expression. At a terminal, with no EXPRESSION, it is
an interactive calculator with line editing and a history; :help there lists its
commands.
</source>
        <translation>Führt den Befehl Auswerten des Sumwright-Rechners für jeden AUSDRUCK aus, ohne
AUSDRUCK für jede Zeile der Standardeingabe, und gibt aus, was das Ergebnisfeld
zeigen würde: eine Zeile für jeden Ausdruck. In einem Terminal ist es ohne
AUSDRUCK ein interaktiver Rechner mit Zeilenbearbeitung und Verlauf; :help listet
dort seine Befehle auf.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A line of standard input or of a session may hold several expressions separated by
&apos;;&apos; (answered on one line: 2; 3), an assignment to a variable letter such as x=3
(for this run only, never saved), and ans, the last value shown. A blank line
and one that begins with &apos;#&apos; give an empty line. WHAT is functions or constants.
</source>
        <translation>Eine Zeile der Standardeingabe oder einer Sitzung kann mehrere Ausdrücke enthalten,
getrennt durch &apos;;&apos; (auf einer Zeile beantwortet: 2; 3), eine Zuweisung an einen
Variablenbuchstaben wie x=3 (nur für diesen Lauf, nie gespeichert) und ans, den
zuletzt gezeigten Wert. Eine leere Zeile und eine, die mit &apos;#&apos; beginnt, ergeben
eine leere Zeile. WHAT ist functions oder constants.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The user variables a to z (without e) are read from QM_Sumwright.conf in
$XDG_CONFIG_HOME (default ~/.config) and never written.
Exit status: 0 when every expression showed a value, 1 when any showed an
error text or the input or output failed, 2 when the command line was not
understood.
</source>
        <translation>Die Benutzervariablen a bis z (ohne e) werden aus QM_Sumwright.conf in
$XDG_CONFIG_HOME (sonst ~/.config) gelesen und nie geschrieben.
Rückgabewert: 0, wenn jeder Ausdruck einen Wert ergab, 1, wenn einer einen
Fehlertext ergab oder die Ein- oder Ausgabe fehlschlug, 2, wenn die
Befehlszeile nicht verstanden wurde.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A session&apos;s history is kept in $XDG_STATE_HOME/sumwright/history (default
~/.local/state), or in the file SUMWRIGHT_HISTORY names; SUMWRIGHT_HISTORY
empty or /dev/null keeps none. The desktop program shares this history: Up and
Down in its expression field recall the expressions typed in either.
</source>
        <translation>Der Verlauf einer Sitzung steht in $XDG_STATE_HOME/sumwright/history (Vorgabe
~/.local/state) oder in der Datei, die SUMWRIGHT_HISTORY nennt; ist
SUMWRIGHT_HISTORY leer oder /dev/null, wird keiner geführt.
Das Desktop-Programm teilt diesen Verlauf: Die Pfeiltasten nach oben und unten
holen in seinem Ausdrucksfeld die Ausdrücke beider Programme zurück.
</translation>
    </message>
    <message>
        <location filename="../cli/Interactive.cpp" line="+48"/>
        <source>The variables are not read with --rewrite.
</source>
        <translation>Mit --rewrite werden die Variablen nicht gelesen.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>angles in degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angles in radians</source>
        <translation>Winkel im Bogenmaß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list the variables a to z (without e) with their values</source>
        <translation>die Variablen a bis z (ohne e) mit ihren Werten auflisten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list the functions, or those whose name begins with what follows</source>
        <translation>die Funktionen auflisten oder nur die, deren Name mit dem Folgenden beginnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>list the constants with their number, value and unit</source>
        <translation>die Konstanten mit Nummer, Wert und Einheit auflisten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end the session, as Ctrl+D does</source>
        <translation>die Sitzung beenden, wie Strg+D</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type an expression and press Enter to see its value or error text.
</source>
        <translation>Geben Sie einen Ausdruck ein und drücken Sie die Eingabetaste: Sie sehen seinen
Wert oder Fehlertext.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error is explained below it. Several expressions go on one line with &apos;;&apos;
between them; x=3 sets a variable for this session (never saved); ans is the last
value; help, quit and exit do what :help and :quit do.
</source>
        <translation>Ein Fehler wird darunter erklärt. Mehrere Ausdrücke stehen durch &apos;;&apos; getrennt
auf einer Zeile; x=3 setzt eine Variable für diese Sitzung (nie gespeichert); ans
ist der letzte Wert; help, quit und exit tun, was :help und :quit tun.
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Up and Down walk through the lines typed before, Ctrl+R searches them; Tab
completes the names of functions and constants; Ctrl+C clears the line.
</source>
        <translation>Die Pfeiltasten nach oben und unten blättern durch die zuvor eingegebenen Zeilen, Strg+R
durchsucht sie; Tab ergänzt die Namen von Funktionen und Konstanten; Strg+C
leert die Zeile.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tab twice lists the names that fit, all of them at an empty prompt.
</source>
        <translation>Zweimal Tab listet die passenden Namen auf, an einer leeren Eingabe alle.
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown command &apos;%1&apos;; :help lists the commands.
</source>
        <extracomment>%1 is the command as typed.</extracomment>
        <translation>Unbekannter Befehl &apos;%1&apos;; :help listet die Befehle auf.
</translation>
    </message>
    <message>
        <location filename="../cli/Session.cpp" line="+108"/>
        <source>Non-numeric input has been detected in one of the user-defined variables!</source>
        <translation>In einer der benutzerdefinierten Variablen wurde ein nicht numerischer Wert gefunden!</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+76"/>
        <source>cannot read back a long line from its temporary file</source>
        <translation>eine lange Zeile kann nicht aus ihrer temporären Datei zurückgelesen werden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read standard input</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>cannot write standard output</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../cli/Lists.cpp" line="+62"/>
        <source>No function begins with &apos;%1&apos;.
</source>
        <extracomment>%1 is the beginning of a name as typed.</extracomment>
        <translation>Keine Funktion beginnt mit &apos;%1&apos;.
</translation>
    </message>
    <message>
        <location filename="../engine/Evaluator.cpp" line="+515"/>
        <source>a second decimal separator in one number</source>
        <translation>ein zweites Dezimaltrennzeichen in derselben Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an operator is missing before this</source>
        <translation>davor fehlt ein Operator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number, a bracket or a name is missing here</source>
        <translation>hier fehlt eine Zahl, eine Klammer oder ein Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a number, a bracket or a name followed by &quot;(&quot;</source>
        <translation>weder eine Zahl noch eine Klammer noch ein Name mit folgendem „(“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a name that is not known</source>
        <translation>ein unbekannter Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no constant has this number</source>
        <translation>keine Konstante hat diese Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only &quot;^&quot; may follow this operand</source>
        <translation>auf diesen Operanden darf nur „^“ folgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this bracket is not closed</source>
        <translation>diese Klammer wird nicht geschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this bracket closes none</source>
        <translation>diese Klammer schließt keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outside the function&apos;s domain</source>
        <translation>außerhalb des Definitionsbereichs der Funktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a power without a real result</source>
        <translation>eine Potenz ohne reelles Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>overflow: beyond the range of numbers</source>
        <translation>Überlauf: außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a whole number out of range</source>
        <translation>eine ganze Zahl außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the text is longer than 32,767 characters</source>
        <translation>der Text ist länger als 32.767 Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nested too deeply</source>
        <translation>zu tief verschachtelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not enough memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>sw::MessageBoxes</name>
    <message>
        <location filename="../windows/common/MessageBoxes.cpp" line="+51"/>
        <source>Variables Not Read</source>
        <translation>Variablen nicht gelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variables Not Saved</source>
        <translation>Variablen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>sw::frmAbout</name>
    <message>
        <location filename="../windows/about/frmAbout.cpp" line="+49"/>
        <source>About Quellmont Sumwright</source>
        <translation>Über Quellmont Sumwright</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;System Info…</source>
        <translation>&amp;Systeminfo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sumwright emblem</source>
        <translation>Sumwright-Emblem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>© 2026 Sumwright team · GPLv3+</source>
        <translation>© 2026 Sumwright-Team · GPLv3+</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programmed by</source>
        <translation>Erstellt vom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sumwright team</source>
        <translation>Sumwright-Team</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use Sumwright to evaluate any mathematical expression.        It supports all common scientific, trigonometric, and date functions, as well as physical, chemical, and mathematical constants. Its expression engine was written by the Sumwright team.</source>
        <extracomment>The eight blanks after the first sentence belong to the layout of the box.</extracomment>
        <translation>Mit Sumwright werten Sie beliebige mathematische Ausdrücke aus.        Es unterstützt alle gängigen wissenschaftlichen, trigonometrischen und Datumsfunktionen sowie physikalische, chemische und mathematische Konstanten. Sein Rechenkern stammt vom Sumwright-Team.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sumwright team accepts no responsibility for the installed software or for any use made of its results.</source>
        <translation>Das Sumwright-Team übernimmt keine Verantwortung für die installierte Software und für die Verwendung ihrer Ergebnisse.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Closes the About box</source>
        <translation>Schließt das Info-Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Starts the system information tool</source>
        <translation>Startet das Programm für Systeminformationen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A small calculator; it can be dragged as a picture</source>
        <translation>Ein kleiner Taschenrechner; er lässt sich als Bild ziehen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>E-mail Author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>sw::frmEval</name>
    <message>
        <location filename="../windows/frmEval.cpp" line="+61"/>
        <source>Error: decimal separator placement</source>
        <extracomment>Shown in the result field when a decimal separator stands where no number can have one.</extracomment>
        <translation>Fehler: Dezimaltrennzeichen falsch gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: wrong syntax</source>
        <translation>Fehler: falsche Syntax</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: sign or bracket placement</source>
        <extracomment>Shown in the result field when a sign or a bracket stands where it cannot.</extracomment>
        <translation>Fehler: Vorzeichen/Klammer falsch gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: bracket placement</source>
        <translation>Fehler: Klammern falsch gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: expression over 32,767 characters</source>
        <translation>Fehler: Ausdruck über 32.767 Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in the result field for an arithmetic failure such as a division by zero.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sumwright - Expression Calculator</source>
        <translation>Sumwright - Ausdrucksrechner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deg</source>
        <extracomment>Short for degrees, the angle unit; the button has room for about three letters.</extracomment>
        <translation>Grad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rad</source>
        <extracomment>Short for radians, the angle unit; the button has room for about three letters.</extracomment>
        <translation>Rad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Evaluate</source>
        <translation>&amp;Auswerten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Evaluate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Functions...</source>
        <translation>&amp;Funktionen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables...</source>
        <translation>&amp;Variablen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The expression to evaluate; Enter evaluates it; Up and Down recall earlier ones, also from sumwright-eval</source>
        <translation>Der auszuwertende Ausdruck; die Eingabetaste wertet ihn aus, die Pfeiltasten nach oben und unten holen frühere Ausdrücke zurück, auch aus sumwright-eval</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The value of the expression, or an error text</source>
        <translation>Der Wert des Ausdrucks oder ein Fehlertext</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle functions read and give angles in degrees</source>
        <translation>Winkelfunktionen erwarten und liefern Winkel in Grad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle functions read and give angles in radians</source>
        <translation>Winkelfunktionen erwarten und liefern Winkel im Bogenmaß</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Opens the list of functions and constants</source>
        <translation>Öffnet die Liste der Funktionen und Konstanten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the user-defined variables</source>
        <translation>Öffnet die benutzerdefinierten Variablen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the title and version of Sumwright</source>
        <translation>Zeigt Titel und Version von Sumwright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Sumwright</source>
        <translation>Über Sumwright</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-numeric input has been detected in one of the user-defined variables!</source>
        <translation>In einer der benutzerdefinierten Variablen wurde ein nicht numerischer Wert gefunden!</translation>
    </message>
</context>
<context>
    <name>sw::frmFunctions</name>
    <message>
        <location filename="../windows/catalogue/frmFunctions.cpp" line="+80"/>
        <source>Available Functions and Constants</source>
        <translation>Verfügbare Funktionen und Konstanten</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a function:</source>
        <translation>Funktion auswählen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &amp;Function</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Function</source>
        <translation>Funktion einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Constants</source>
        <translation>Konstanten</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Select a constant:</source>
        <translation>Konstante auswählen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value of the selected constant</source>
        <translation>Wert der ausgewählten Konstante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &amp;Constant</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Constant</source>
        <translation>Konstante einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter or a double-click puts the selected function into the expression</source>
        <translation>Die Eingabetaste oder ein Doppelklick fügt die ausgewählte Funktion in den Ausdruck ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the selected function into the expression</source>
        <translation>Fügt die ausgewählte Funktion in den Ausdruck ein</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter or a double-click puts the selected constant into the expression</source>
        <translation>Die Eingabetaste oder ein Doppelklick fügt die ausgewählte Konstante in den Ausdruck ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the selected constant into the expression</source>
        <translation>Fügt die ausgewählte Konstante in den Ausdruck ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>sw::frmVariables</name>
    <message>
        <location filename="../windows/frmVariables.cpp" line="+37"/>
        <source>There is an input error in the given value of the variable &apos;%1&apos;.
Please verify that all of the data entered is numerical.

There are three valid numerical input formats:
	- Decimal (123.45678)
	- Fractional (123/456.78)
	- Exponential (12.345678E-5)</source>
        <extracomment>%1 is the selected variable&apos;s letter, or nothing when none is selected. The lines after the tabs show the three ways to type a value; keep the examples as they are.</extracomment>
        <translation>Der für die Variable &apos;%1&apos; eingegebene Wert enthält einen Eingabefehler.
Bitte prüfen Sie, ob alle eingegebenen Daten Zahlen sind.

Es gibt drei gültige Zahlenformate:
	- Dezimalzahl (123,45678)
	- Bruch (123/456,78)
	- Exponentialschreibweise (12,345678E-5)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>User-Defined Variables</source>
        <translation>Benutzerdefinierte Variablen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value assigned to the variable:</source>
        <translation>Wert der Variablen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value assigned to the variable</source>
        <translation>Wert der Variablen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Assign</source>
        <translation>&amp;Zuweisen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a variable to see and change its value</source>
        <translation>Wählen Sie eine Variable, um ihren Wert zu sehen und zu ändern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A decimal number, a fraction such as 1/3, or exponential notation; Enter assigns it</source>
        <translation>Eine Dezimalzahl, ein Bruch wie 1/3 oder Exponentialschreibweise; die Eingabetaste weist den Wert zu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gives the selected variable the typed value</source>
        <translation>Weist der ausgewählten Variablen den eingegebenen Wert zu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saves the variables and closes this window</source>
        <translation>Speichert die Variablen und schließt dieses Fenster</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Division by Zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There has been a division by zero.</source>
        <translation>Es wurde durch null geteilt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>
The values stay in use while Sumwright runs.</source>
        <translation>
Die Werte bleiben erhalten, solange Sumwright läuft.</translation>
    </message>
</context>
</TS>
