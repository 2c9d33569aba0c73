<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>sumwright-eval</name>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+41"/>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed.</extracomment>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: sumwright-eval [--rad] [--rewrite] [EXPRESSION ...]
</source>
        <extracomment>The program&apos;s name and its options stay as they are; EXPRESSION names what the user gives.</extracomment>
        <translation>Aufruf: sumwright-eval [--rad] [--rewrite] [AUSDRUCK ...]
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>angles in radians (the default is degrees)</source>
        <translation>Winkel im Bogenmaß (sonst in Grad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the text handed to the engine instead of evaluating it</source>
        <translation>den Text für das Rechenwerk ausgeben, statt ihn auszuwerten</translation>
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
        <location filename="../cli/Interactive.cpp" line="+146"/>
        <source>The variables are not read with --rewrite.
</source>
        <translation>Mit --rewrite werden die Variablen nicht gelesen.
</translation>
    </message>
    <message>
        <location line="+35"/>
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
        <location line="+8"/>
        <source>Up and Down walk through the lines typed before, Ctrl+R searches them; Tab
completes the names of functions and constants; Ctrl+C clears the line.
</source>
        <translation>Die Pfeiltasten auf und ab blättern durch die zuvor eingegebenen Zeilen, Strg+R
durchsucht sie; Tab ergänzt die Namen von Funktionen und Konstanten; Strg+C
leert die Zeile.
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
        <location line="+53"/>
        <source>cannot read the history file %1: %2</source>
        <extracomment>%1 is the history file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>die Verlaufsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write the history file %1: %2</source>
        <extracomment>%1 is the history file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>die Verlaufsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+85"/>
        <source>Non-numeric input has been detected in one of the user-defined variables!</source>
        <translation>In einer der benutzerdefinierten Variablen wurde ein nicht numerischer Wert gefunden!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>cannot read standard input</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write standard output</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>sw::MessageBoxes</name>
    <message>
        <location filename="../windows/common/MessageBoxes.cpp" line="+22"/>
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
        <location filename="../windows/about/frmAbout.cpp" line="+56"/>
        <source>About Quellmont Sumwright</source>
        <translation>Über Quellmont Sumwright</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <translation>Erstellt von</translation>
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
        <translation>Mit Sumwright werten Sie beliebige mathematische Ausdrücke aus.        Es kennt alle gängigen wissenschaftlichen, trigonometrischen und Datumsfunktionen sowie physikalische, chemische und mathematische Konstanten. Sein Rechenwerk stammt vom Sumwright-Team.</translation>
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
        <location line="+12"/>
        <location line="+1"/>
        <source>E-mail Author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>sw::frmEval</name>
    <message>
        <location filename="../windows/frmEval.cpp" line="+51"/>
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
        <location line="+14"/>
        <source>Sumwright - Expression Calculator</source>
        <translation>Sumwright - Ausdrucksrechner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <source>The expression to evaluate; Enter evaluates it</source>
        <translation>Der auszuwertende Ausdruck; die Eingabetaste wertet ihn aus</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The value of the expression, or an error text</source>
        <translation>Der Wert des Ausdrucks oder ein Fehlertext</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angle functions read and give angles in degrees</source>
        <translation>Winkelfunktionen nehmen und liefern Winkel in Grad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle functions read and give angles in radians</source>
        <translation>Winkelfunktionen nehmen und liefern Winkel im Bogenmaß</translation>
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
        <location line="+39"/>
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
        <location filename="../windows/catalogue/frmFunctions.cpp" line="+79"/>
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
        <location line="+9"/>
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
        <location filename="../windows/frmVariables.cpp" line="+35"/>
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
        <location line="+42"/>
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
Die Werte bleiben in Gebrauch, solange Sumwright läuft.</translation>
    </message>
</context>
</TS>
