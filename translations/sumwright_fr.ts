<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../engine/Constants.h" line="+32"/>
        <source>Speed of light in vacuum</source>
        <translation>Vitesse de la lumière dans le vide</translation>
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
        <translation>Constante gravitationnelle</translation>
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
        <translation>Accélération de la pesanteur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>m/s^2</source>
        <translation>m/s^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electron mass</source>
        <translation>Masse de l’électron</translation>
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
        <translation>Masse du proton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutron mass</source>
        <translation>Masse du neutron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muon rest mass</source>
        <translation>Masse au repos du muon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atomic mass unit</source>
        <translation>Unité de masse atomique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electron charge</source>
        <translation>Charge élémentaire</translation>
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
        <translation>Constante de Planck</translation>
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
        <translation>Constante de Boltzmann</translation>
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
        <translation>Perméabilité magnétique du vide</translation>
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
        <translation>Permittivité diélectrique du vide</translation>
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
        <translation>Rayon classique de l’électron</translation>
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
        <translation>Constante de structure fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bohr radius</source>
        <translation>Rayon de Bohr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rydberg constant</source>
        <translation>Constante de Rydberg</translation>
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
        <translation>Quantum de flux magnétique</translation>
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
        <translation>Magnéton de Bohr</translation>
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
        <translation>Moment magnétique de l’électron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nuclear magneton</source>
        <translation>Magnéton nucléaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proton magnetic moment</source>
        <translation>Moment magnétique du proton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutron magnetic moment</source>
        <translation>Moment magnétique du neutron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muon magnetic moment</source>
        <translation>Moment magnétique du muon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compton wavelength of the electron</source>
        <translation>Longueur de Compton (électron)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compton wavelength of the proton</source>
        <translation>Longueur de Compton (proton)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stefan-Boltzmann constant</source>
        <translation>Constante de Stefan-Boltzmann</translation>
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
        <translation>Constante de Wien</translation>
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
        <translation>Constante d’Avogadro</translation>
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
        <translation>Vol. molaire du gaz parfait (CNTP)</translation>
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
        <translation>Constante des gaz parfaits</translation>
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
        <translation>Constante de Faraday</translation>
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
        <translation>Résistance de Hall quantique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>omega</source>
        <extracomment>The ohm, the unit of electric resistance, written out as its letter&apos;s name (its symbol is the Greek capital omega).</extracomment>
        <translation>ohm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electron charge to mass ratio</source>
        <translation>Charge massique de l’électron</translation>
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
        <translation>Quantum de circulation</translation>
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
        <translation>Rapport gyromagnétique du proton</translation>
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
        <translation>Constante de Josephson</translation>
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
        <translation>Électronvolt</translation>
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
        <translation>Zéro de l’échelle Celsius</translation>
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
        <translation>Unité astronomique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parsec</source>
        <translation>Parsec</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Natural logarithm base</source>
        <translation>Base du logarithme népérien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archimedes&apos; constant</source>
        <translation>Constante d’Archimède</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Golden mean</source>
        <translation>Nombre d’or</translation>
    </message>
    <message>
        <location filename="../engine/FunctionRegistry.cpp" line="+125"/>
        <source>Absolute Value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round Up</source>
        <translation>Arrondi supérieur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Integer Factorials</source>
        <translation>Factorielle d’un entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round Down</source>
        <translation>Arrondi inférieur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Integer Part</source>
        <translation>Partie entière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logarithm Base 10</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Natural Logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random Number From 0 to 1</source>
        <translation>Nombre aléatoire de 0 à 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random Integer From 0 to N</source>
        <translation>Entier aléatoire de 0 à N</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign</source>
        <translation>Signe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square Root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 2 (Binary)</source>
        <translation>Conversion en base 2 (binaire)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 3</source>
        <translation>Conversion en base 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 4</source>
        <translation>Conversion en base 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 5</source>
        <translation>Conversion en base 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 6</source>
        <translation>Conversion en base 6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 7</source>
        <translation>Conversion en base 7</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 8 (Octal)</source>
        <translation>Conversion en base 8 (octal)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert Decimal to Base 9</source>
        <translation>Conversion en base 9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secant</source>
        <translation>Sécante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosecant</source>
        <translation>Cosécante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Inverse Sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inverse Cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Inverse Secant</source>
        <translation>Arc sécante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Inverse Cosecant</source>
        <translation>Arc cosécante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Cotangent</source>
        <translation>Arc cotangente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hyperbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Cosine</source>
        <translation>Cosinus hyperbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Tangent</source>
        <translation>Tangente hyperbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Secant</source>
        <translation>Sécante hyperbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperbolic Cosecant</source>
        <translation>Cosécante hyperbolique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hyperbolic Cotangent</source>
        <translation>Cotangente hyperbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Hyperbolic Sine</source>
        <translation>Argument sinus hyperbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Hyperbolic Cosine</source>
        <translation>Argument cosinus hyperbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse Hyperbolic Tangent</source>
        <translation>Argument tangente hyperbolique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverse Hyperbolic Secant</source>
        <translation>Argument sécante hyperbolique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverse Hyperbolic Cosecant</source>
        <translation>Argument cosécante hyperbolique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverse Hyperbolic Cotangent</source>
        <translation>Argument cotangente hyperbolique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seconds Past Midnight</source>
        <translation>Secondes depuis minuit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day of Week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../variables/HistoryFile.cpp" line="+180"/>
        <source>the history file %1 is not used: %2</source>
        <extracomment>%1 is the history file&apos;s name, %2 the reason.</extracomment>
        <translation>le fichier d’historique %1 n’est pas utilisé : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its name is not an absolute path</source>
        <translation>son nom n’est pas un chemin absolu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>others may write its folder</source>
        <translation>d’autres peuvent écrire dans son dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a link</source>
        <translation>c’est un lien</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a regular file of yours</source>
        <translation>ce n’est pas un fichier ordinaire qui vous appartient</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another program holds its lock</source>
        <translation>un autre programme détient son verrou</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <location filename="../variables/Settings.cpp" line="+66"/>
        <source>The variables could not be saved: %1</source>
        <translation>Les variables n’ont pas pu être enregistrées : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The variables could not be loaded: %1</source>
        <translation>Les variables n’ont pas pu être chargées : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the settings file &quot;%1&quot; is not a regular file.</source>
        <translation>le fichier de paramètres « %1 » n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file &quot;%1&quot; is damaged: it is larger than 1 MiB. No values were loaded from it, and it is not replaced.</source>
        <translation>Le fichier de paramètres « %1 » est endommagé : il dépasse 1 Mio. Aucune valeur n’en a été chargée, et il n’est pas remplacé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is larger than 1 MiB and is kept as it is.</source>
        <translation>le fichier de paramètres « %1 » dépasse 1 Mio et reste tel quel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be read%3.</source>
        <translation>le fichier de paramètres « %1 » ne peut pas être lu%3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The settings file &quot;%1&quot; is damaged; only the values that could be read were loaded. Before the values are next saved, the damaged file is kept as &quot;%2&quot;.</source>
        <translation>Le fichier de paramètres « %1 » est endommagé ; seules les valeurs lisibles ont été chargées. Avant le prochain enregistrement des valeurs, le fichier endommagé est conservé sous « %2 ».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the settings file &quot;%1&quot; cannot be written: its folder cannot be created%3.</source>
        <translation>le fichier de paramètres « %1 » ne peut pas être écrit : son dossier ne peut pas être créé%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; cannot be written: its folder &quot;%2&quot; may not be written%3.</source>
        <translation>le fichier de paramètres « %1 » ne peut pas être écrit : son dossier « %2 » n’est pas accessible en écriture%3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be locked: &quot;%2&quot; is not a regular file of this user. Remove it, then save again.</source>
        <translation>le fichier de paramètres « %1 » ne peut pas être verrouillé : « %2 » n’est pas un fichier ordinaire de cet utilisateur. Supprimez-le, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be locked with &quot;%2&quot;%3.</source>
        <translation>le fichier de paramètres « %1 » ne peut pas être verrouillé avec « %2 »%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is locked by another program (&quot;%2&quot;).</source>
        <translation>le fichier de paramètres « %1 » est verrouillé par un autre programme (« %2 »).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is read-only and is left as it is.</source>
        <translation>le fichier de paramètres « %1 » est en lecture seule et reste tel quel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; or a link on the way to it belongs to another user, so it is not used.</source>
        <translation>le fichier de paramètres « %1 », ou un lien sur son chemin, appartient à un autre utilisateur ; il n’est donc pas utilisé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; is reached through a link in a folder that other users may change, so it is not used.</source>
        <translation>le fichier de paramètres « %1 » est atteint par un lien dans un dossier que d’autres utilisateurs peuvent modifier ; il n’est donc pas utilisé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; was replaced by another program meanwhile; it is left as that program wrote it.</source>
        <translation>le fichier de paramètres « %1 » a été remplacé entre-temps par un autre programme ; il reste tel que ce programme l’a écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; would become larger than 1 MiB and is kept as it is.</source>
        <translation>le fichier de paramètres « %1 » dépasserait 1 Mio et reste tel quel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; cannot be written%3.</source>
        <translation>le fichier de paramètres « %1 » ne peut pas être écrit%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; could not be written to the disk%3.</source>
        <translation>le fichier de paramètres « %1 » n’a pas pu être écrit sur le disque%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; did not read back as it was written; the old file is kept.</source>
        <translation>le fichier de paramètres « %1 » ne se relit pas tel qu’il a été écrit ; l’ancien fichier est conservé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings file &quot;%1&quot; cannot be replaced%3.</source>
        <translation>le fichier de paramètres « %1 » ne peut pas être remplacé%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file &quot;%1&quot; is damaged, and no copy of it could be kept as &quot;%2&quot;%3.</source>
        <translation>le fichier de paramètres « %1 » est endommagé, et aucune copie n’a pu en être conservée sous « %2 »%3.</translation>
    </message>
</context>
<context>
    <name>sumwright</name>
    <message>
        <location filename="../windows/DisplayChoice.cpp" line="+36"/>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To run it without a display, start it under Xvfb:</source>
        <translation>Pour lancer le programme sans affichage, démarrez-le sous Xvfb :</translation>
    </message>
</context>
<context>
    <name>sumwright-eval</name>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+64"/>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed.</extracomment>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>--list wants &apos;functions&apos; or &apos;constants&apos;</source>
        <translation>--list attend « functions » ou « constants »</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>options begin with &apos;--&apos;, so &apos;%1&apos; is none; write &apos;--&apos; before an expression that begins with &apos;-&apos;, as in: sumwright-eval -- &apos;%1&apos;</source>
        <extracomment>%1 is the word as typed, such as -h; the quoted texts stay as they are.</extracomment>
        <translation>les options commencent par « -- », « %1 » n’en est donc pas une ; écrivez « -- » avant une expression qui commence par « - », par exemple : sumwright-eval -- &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]
       sumwright-eval --list functions|constants
</source>
        <extracomment>The program&apos;s name and its options stay as they are; EXPRESSION names what the user gives.</extracomment>
        <translation>Utilisation : sumwright-eval [--rad] [--rewrite] [--explain] [EXPRESSION ...]
              sumwright-eval --list functions|constants
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>angles in radians (the default is degrees)</source>
        <translation>angles en radians (sinon en degrés)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the text handed to the engine instead of evaluating it</source>
        <translation>afficher le texte transmis au moteur au lieu de le calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for each error, say why and where on standard error</source>
        <translation>pour chaque erreur, indiquer la cause et la position sur la sortie d’erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list the functions or the constants (WHAT) and exit</source>
        <translation>lister les fonctions ou les constantes (WHAT) et quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>take every further argument as an expression</source>
        <translation>prendre chaque argument suivant comme une expression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Runs the Sumwright calculator&apos;s Evaluate command on each EXPRESSION, or on each line
of standard input when no EXPRESSION is given, and prints what the result field
would show: one line for each expression. At a terminal, with no EXPRESSION, it is
an interactive calculator with line editing and a history; :help there lists its
commands.
</source>
        <translation>Exécute la commande Calculer de la calculatrice Sumwright sur chaque EXPRESSION,
ou sur chaque ligne de l’entrée standard si aucune EXPRESSION n’est donnée, et
affiche ce que montrerait le champ de résultat : une ligne par expression. Dans
un terminal, sans EXPRESSION, c’est une calculatrice interactive avec édition de
ligne et historique ; :help y liste ses commandes.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A line of standard input or of a session may hold several expressions separated by
&apos;;&apos; (answered on one line: 2; 3), an assignment to a variable letter such as x=3
(for this run only, never saved), and ans, the last value shown. A blank line
and one that begins with &apos;#&apos; give an empty line. WHAT is functions or constants.
</source>
        <translation>Une ligne de l’entrée standard ou d’une session peut contenir plusieurs expressions
séparées par « ; » (avec les réponses sur une ligne : 2; 3), une affectation à une
lettre de variable comme x=3 (pour cette exécution seulement, jamais enregistrée)
et ans, la dernière valeur affichée. Une ligne vide ou qui commence par « # »
donne une ligne vide. WHAT vaut functions ou constants.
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
        <translation>Les variables de l’utilisateur a à z (sans e) sont lues dans QM_Sumwright.conf
sous $XDG_CONFIG_HOME (sinon ~/.config) et jamais écrites.
Code de sortie : 0 si chaque expression a donné une valeur, 1 si l’une a donné
un texte d’erreur ou si l’entrée ou la sortie a échoué, 2 si la ligne de
commande n’a pas été comprise.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A session&apos;s history is kept in $XDG_STATE_HOME/sumwright/history (default
~/.local/state), or in the file SUMWRIGHT_HISTORY names; SUMWRIGHT_HISTORY
empty or /dev/null keeps none. The desktop program shares this history: Up and
Down in its expression field recall the expressions typed in either.
</source>
        <translation>L’historique d’une session est gardé dans $XDG_STATE_HOME/sumwright/history (par
défaut ~/.local/state), ou dans le fichier que nomme SUMWRIGHT_HISTORY ;
SUMWRIGHT_HISTORY vide ou /dev/null n’en garde aucun.
Le programme de bureau partage cet historique : les flèches haut et bas de son
champ d’expression rappellent les expressions saisies dans l’un ou l’autre.
</translation>
    </message>
    <message>
        <location filename="../cli/Interactive.cpp" line="+48"/>
        <source>The variables are not read with --rewrite.
</source>
        <translation>Les variables ne sont pas lues avec --rewrite.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>angles in degrees</source>
        <translation>angles en degrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angles in radians</source>
        <translation>angles en radians</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list the variables a to z (without e) with their values</source>
        <translation>lister les variables a à z (sans e) avec leurs valeurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>list the functions, or those whose name begins with what follows</source>
        <translation>lister les fonctions, ou celles dont le nom commence par ce qui suit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>list the constants with their number, value and unit</source>
        <translation>lister les constantes avec leur numéro, leur valeur et leur unité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end the session, as Ctrl+D does</source>
        <translation>terminer la session, comme Ctrl+D</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type an expression and press Enter to see its value or error text.
</source>
        <translation>Saisissez une expression et appuyez sur Entrée pour voir sa valeur ou son texte
d’erreur.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error is explained below it. Several expressions go on one line with &apos;;&apos;
between them; x=3 sets a variable for this session (never saved); ans is the last
value; help, quit and exit do what :help and :quit do.
</source>
        <translation>Une erreur est expliquée en dessous. Plusieurs expressions tiennent sur une ligne,
séparées par « ; » ; x=3 définit une variable pour cette session (jamais
enregistrée) ; ans est la dernière valeur ; help, quit et exit font comme :help et :quit.
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Up and Down walk through the lines typed before, Ctrl+R searches them; Tab
completes the names of functions and constants; Ctrl+C clears the line.
</source>
        <translation>Haut et Bas parcourent les lignes saisies auparavant, Ctrl+R les recherche ; Tab
complète les noms des fonctions et des constantes ; Ctrl+C efface la ligne.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tab twice lists the names that fit, all of them at an empty prompt.
</source>
        <translation>Tab deux fois liste les noms qui conviennent, tous à une invite vide.
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown command &apos;%1&apos;; :help lists the commands.
</source>
        <extracomment>%1 is the command as typed.</extracomment>
        <translation>Commande inconnue « %1 » ; :help liste les commandes.
</translation>
    </message>
    <message>
        <location filename="../cli/Session.cpp" line="+108"/>
        <source>Non-numeric input has been detected in one of the user-defined variables!</source>
        <translation>une valeur non numérique a été trouvée dans l’une des variables de l’utilisateur !</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+76"/>
        <source>cannot read back a long line from its temporary file</source>
        <translation>impossible de relire une longue ligne depuis son fichier temporaire</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez « %1 --help » pour plus d’informations.
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read standard input</source>
        <translation>impossible de lire l’entrée standard</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>cannot write standard output</source>
        <translation>impossible d’écrire la sortie standard</translation>
    </message>
    <message>
        <location filename="../cli/Lists.cpp" line="+62"/>
        <source>No function begins with &apos;%1&apos;.
</source>
        <extracomment>%1 is the beginning of a name as typed.</extracomment>
        <translation>Aucune fonction ne commence par « %1 ».
</translation>
    </message>
    <message>
        <location filename="../engine/Evaluator.cpp" line="+515"/>
        <source>a second decimal separator in one number</source>
        <translation>un second séparateur décimal dans un même nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an operator is missing before this</source>
        <translation>il manque un opérateur avant ceci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number, a bracket or a name is missing here</source>
        <translation>il manque ici un nombre, une parenthèse ou un nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a number, a bracket or a name followed by &quot;(&quot;</source>
        <translation>ni un nombre, ni une parenthèse, ni un nom suivi de « ( »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a name that is not known</source>
        <translation>un nom inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no constant has this number</source>
        <translation>aucune constante ne porte ce numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only &quot;^&quot; may follow this operand</source>
        <translation>seul « ^ » peut suivre cet opérande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this bracket is not closed</source>
        <translation>cette parenthèse n’est pas fermée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this bracket closes none</source>
        <translation>cette parenthèse n’en ferme aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outside the function&apos;s domain</source>
        <translation>hors du domaine de définition de la fonction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a power without a real result</source>
        <translation>une puissance sans résultat réel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>overflow: beyond the range of numbers</source>
        <translation>dépassement de capacité : hors de l’étendue des nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a whole number out of range</source>
        <translation>un nombre entier hors limites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the text is longer than 32,767 characters</source>
        <translation>le texte dépasse 32 767 caractères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nested too deeply</source>
        <translation>imbrication trop profonde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>sw::MessageBoxes</name>
    <message>
        <location filename="../windows/common/MessageBoxes.cpp" line="+51"/>
        <source>Variables Not Read</source>
        <translation>Variables non lues</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variables Not Saved</source>
        <translation>Variables non enregistrées</translation>
    </message>
</context>
<context>
    <name>sw::frmAbout</name>
    <message>
        <location filename="../windows/about/frmAbout.cpp" line="+49"/>
        <source>About Quellmont Sumwright</source>
        <translation>À propos de Quellmont Sumwright</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;System Info…</source>
        <translation>Infos &amp;système…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sumwright emblem</source>
        <translation>Emblème de Sumwright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>© 2026 Sumwright team · GPLv3+</source>
        <translation>© 2026 Équipe Sumwright · GPLv3+</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programmed by</source>
        <translation>Programmé par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sumwright team</source>
        <translation>l’équipe Sumwright</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use Sumwright to evaluate any mathematical expression.        It supports all common scientific, trigonometric, and date functions, as well as physical, chemical, and mathematical constants. Its expression engine was written by the Sumwright team.</source>
        <extracomment>The eight blanks after the first sentence belong to the layout of the box.</extracomment>
        <translation>Sumwright calcule toute expression mathématique.        Il prend en charge toutes les fonctions scientifiques, trigonométriques et de date courantes, ainsi que des constantes physiques, chimiques et mathématiques. Son moteur de calcul a été écrit par l’équipe Sumwright.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sumwright team accepts no responsibility for the installed software or for any use made of its results.</source>
        <translation>L’équipe Sumwright décline toute responsabilité quant au logiciel installé et à l’usage fait de ses résultats.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Closes the About box</source>
        <translation>Ferme la fenêtre À propos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Starts the system information tool</source>
        <translation>Lance l’outil d’informations système</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A small calculator; it can be dragged as a picture</source>
        <translation>Une petite calculatrice ; elle peut être glissée comme image</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>E-mail Author</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>sw::frmEval</name>
    <message>
        <location filename="../windows/frmEval.cpp" line="+61"/>
        <source>Error: decimal separator placement</source>
        <extracomment>Shown in the result field when a decimal separator stands where no number can have one.</extracomment>
        <translation>Erreur : séparateur décimal mal placé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: wrong syntax</source>
        <translation>Erreur : syntaxe incorrecte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: sign or bracket placement</source>
        <extracomment>Shown in the result field when a sign or a bracket stands where it cannot.</extracomment>
        <translation>Erreur : signe ou parenthèse mal placés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: bracket placement</source>
        <translation>Erreur : parenthèses mal placées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: expression over 32,767 characters</source>
        <translation>Erreur : expression trop longue (&gt; 32 767 caractères)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in the result field for an arithmetic failure such as a division by zero.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sumwright - Expression Calculator</source>
        <translation>Sumwright - Calculatrice d’expressions</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deg</source>
        <extracomment>Short for degrees, the angle unit; the button has room for about three letters.</extracomment>
        <translation>Deg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degrees</source>
        <translation>Degrés</translation>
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
        <translation>Radians</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Evaluate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Evaluate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Functions...</source>
        <translation>&amp;Fonctions...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Variables...</source>
        <translation>&amp;Variables...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The expression to evaluate; Enter evaluates it; Up and Down recall earlier ones, also from sumwright-eval</source>
        <translation>L’expression à calculer ; Entrée la calcule, les flèches haut et bas rappellent les précédentes, y compris celles de sumwright-eval</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The value of the expression, or an error text</source>
        <translation>La valeur de l’expression, ou un texte d’erreur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle functions read and give angles in degrees</source>
        <translation>Les fonctions trigonométriques prennent et renvoient les angles en degrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle functions read and give angles in radians</source>
        <translation>Les fonctions trigonométriques prennent et renvoient les angles en radians</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Opens the list of functions and constants</source>
        <translation>Ouvre la liste des fonctions et des constantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the user-defined variables</source>
        <translation>Ouvre les variables de l’utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the title and version of Sumwright</source>
        <translation>Affiche le titre et la version de Sumwright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Sumwright</source>
        <translation>À propos de Sumwright</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Input Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-numeric input has been detected in one of the user-defined variables!</source>
        <translation>Une valeur non numérique a été trouvée dans l’une des variables de l’utilisateur&#xa0;!</translation>
    </message>
</context>
<context>
    <name>sw::frmFunctions</name>
    <message>
        <location filename="../windows/catalogue/frmFunctions.cpp" line="+80"/>
        <source>Available Functions and Constants</source>
        <translation>Fonctions et constantes disponibles</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select a function:</source>
        <translation>Choisissez une fonction&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &amp;Function</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Function</source>
        <translation>Insérer la fonction</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Select a constant:</source>
        <translation>Choisissez une constante&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value of the selected constant</source>
        <translation>Valeur de la constante choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &amp;Constant</source>
        <translation>In&amp;sérer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Constant</source>
        <translation>Insérer la constante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter or a double-click puts the selected function into the expression</source>
        <translation>Entrée ou un double-clic insère la fonction choisie dans l’expression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the selected function into the expression</source>
        <translation>Insère la fonction choisie dans l’expression</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter or a double-click puts the selected constant into the expression</source>
        <translation>Entrée ou un double-clic insère la constante choisie dans l’expression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts the selected constant into the expression</source>
        <translation>Insère la constante choisie dans l’expression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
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
        <translation>La valeur donnée à la variable «&#xa0;%1&#xa0;» contient une erreur de saisie.
Vérifiez que toutes les données saisies sont numériques.

Il existe trois formats numériques valides&#xa0;:
	- Décimal (123,45678)
	- Fraction (123/456,78)
	- Exponentiel (12,345678E-5)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>User-Defined Variables</source>
        <translation>Variables de l’utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value assigned to the variable:</source>
        <translation>Valeur de la variable&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value assigned to the variable</source>
        <translation>Valeur de la variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Assign</source>
        <translation>&amp;Affecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign</source>
        <translation>Affecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a variable to see and change its value</source>
        <translation>Choisissez une variable pour voir et modifier sa valeur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A decimal number, a fraction such as 1/3, or exponential notation; Enter assigns it</source>
        <translation>Un nombre décimal, une fraction comme 1/3 ou une notation exponentielle ; Entrée l’affecte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gives the selected variable the typed value</source>
        <translation>Donne la valeur saisie à la variable choisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saves the variables and closes this window</source>
        <translation>Enregistre les variables et ferme cette fenêtre</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Division by Zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There has been a division by zero.</source>
        <translation>Une division par zéro a été détectée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>
The values stay in use while Sumwright runs.</source>
        <translation>
Les valeurs restent en mémoire tant que Sumwright est ouvert.</translation>
    </message>
</context>
</TS>
