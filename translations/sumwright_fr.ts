<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>sw::MessageBoxes</name>
    <message>
        <location filename="../windows/common/MessageBoxes.cpp" line="+22"/>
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
        <location filename="../windows/about/frmAbout.cpp" line="+56"/>
        <source>About Quellmont Sumwright</source>
        <translation>À propos de Quellmont Sumwright</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <translation>© 2026 équipe Sumwright · GPLv3+</translation>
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
        <translation>Sumwright calcule toute expression mathématique.        Il connaît toutes les fonctions scientifiques, trigonométriques et de date courantes, ainsi que des constantes physiques, chimiques et mathématiques. Son moteur de calcul a été écrit par l’équipe Sumwright.</translation>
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
        <location line="+12"/>
        <location line="+1"/>
        <source>E-mail Author</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>sw::frmEval</name>
    <message>
        <location filename="../windows/frmEval.cpp" line="+50"/>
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
        <translation>Erreur : signe ou parenthèse mal placé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: bracket placement</source>
        <translation>Erreur : parenthèses mal placées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: expression over 32,767 characters</source>
        <translation>Erreur : expression trop longue (> 32 767)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in the result field for an arithmetic failure such as a division by zero.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sumwright - Expression Calculator</source>
        <translation>Sumwright - Calculatrice d’expressions</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <source>The expression to evaluate; Enter evaluates it</source>
        <translation>L’expression à calculer ; Entrée la calcule</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The value of the expression, or an error text</source>
        <translation>La valeur de l’expression, ou un texte d’erreur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angle functions read and give angles in degrees</source>
        <translation>Les fonctions d’angle lisent et donnent les angles en degrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle functions read and give angles in radians</source>
        <translation>Les fonctions d’angle lisent et donnent les angles en radians</translation>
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
        <location line="+39"/>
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
        <location filename="../windows/catalogue/frmFunctions.cpp" line="+79"/>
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
        <location line="+9"/>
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
        <location filename="../windows/frmVariables.cpp" line="+35"/>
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
        <location line="+7"/>
        <source>Gives the selected variable the typed value</source>
        <translation>Donne la valeur saisie à la variable choisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saves the variables and closes this window</source>
        <translation>Enregistre les variables et ferme cette fenêtre</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Division by Zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There has been a division by zero.</source>
        <translation>Une division par zéro a eu lieu.</translation>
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
Les valeurs restent utilisées tant que Sumwright est ouvert.</translation>
    </message>
</context>
</TS>
