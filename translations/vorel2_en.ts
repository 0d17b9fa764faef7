<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ExpRoadProject</name>
    <message>
        <location filename="../loads/exproadproject.cpp" line="177"/>
        <source>Véhicule </source>
        <translation>Vehicle </translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <location filename="../qml/ihm/Home.qml" line="84"/>
        <source>Dimensionnement routier</source>
        <translation>Road design</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="85"/>
        <source>Dimensionnement mécanique</source>
        <translation>Mechanical design</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="85"/>
        <source>Vérification au gel</source>
        <translation>Frost verification</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="94"/>
        <source>Dimensionnement aéronautique</source>
        <translation>Airfield design</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="106"/>
        <source>Rétro calculs</source>
        <translation>Back-calculation</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="120"/>
        <source>Gestion des bases de données</source>
        <translation>Database management</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="147"/>
        <source>Dimensionnement et vérification des chaussées routières et aéronautiques par la méthode rationnelle française</source>
        <translation>Design and verification of road and airfield pavements by the French rational method</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="156"/>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="178"/>
        <source>Configuration</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="187"/>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="196"/>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>MConf_win</name>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="83"/>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="283"/>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="86"/>
        <source>Etes-vous sûr(e) de vouloir conserver la configuration actuelle ?</source>
        <translation>Do you want to keep the current settings?</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="86"/>
        <source>Si aucune action n&apos;est effectuée, les paramètres seront reconfigurés dans </source>
        <translation>Without an answer, the previous settings come back in </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="150"/>
        <source>Configuration</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="166"/>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="197"/>
        <source>Couleurs</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="215"/>
        <source>Taille de l&apos;affichage</source>
        <translation>Display size</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="257"/>
        <source>Ecran haute résolution</source>
        <translation>High-resolution screen</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="274"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MaterialDB</name>
    <message>
        <location filename="../model/materialdb.cpp" line="594"/>
        <source>Pas de biblio correspondante</source>
        <translation>No matching library</translation>
    </message>
</context>
<context>
    <name>PageToolBar</name>
    <message>
        <location filename="../qml/ihm/common/PageToolBar.qml" line="23"/>
        <source>Accueil</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>ProjectFileHeader</name>
    <message>
        <location filename="../app/projectfileheader.cpp" line="13"/>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../app/usermatlibexport.cpp" line="52"/>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
</context>
<context>
    <name>StdRoadProject</name>
    <message>
        <location filename="../road/stdroadproject.cpp" line="260"/>
        <source>Projet %1</source>
        <translation>Project %1</translation>
    </message>
    <message>
        <location filename="../road/stdroadproject.cpp" line="476"/>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <location filename="../road/stdroadproject.cpp" line="536"/>
        <source>roue</source>
        <translation>wheel</translation>
    </message>
    <message>
        <location filename="../road/stdroadproject.cpp" line="537"/>
        <source>jumelage</source>
        <translation>twin</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <location filename="../model/structure.cpp" line="66"/>
        <source>Aucune structure disponible</source>
        <translation>No structure available</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="547"/>
        <source>Les modifications non sauvegardées seront perdues. Quitter Vorel2 ?</source>
        <translation>Unsaved changes will be lost. Quit Vorel2?</translation>
    </message>
    <message>
        <location filename="../qml/main.qml" line="557"/>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../qml/main.qml" line="571"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
