<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Home</name>
    <message>
        <location filename="../qml/ihm/Home.qml" line="84"/>
        <source>Dimensionnement routier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="85"/>
        <source>Dimensionnement mécanique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="85"/>
        <source>Vérification au gel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="94"/>
        <source>Dimensionnement aéronautique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="106"/>
        <source>Rétro calculs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="120"/>
        <source>Gestion des bases de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="147"/>
        <source>Dimensionnement et vérification des chaussées routières et aéronautiques par la méthode rationnelle française</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="156"/>
        <source>Retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="178"/>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="187"/>
        <source>A propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/Home.qml" line="196"/>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MConf_win</name>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="83"/>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="282"/>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="86"/>
        <source>Etes-vous sûr(e) de vouloir conserver la configuration actuelle ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="86"/>
        <source>Si aucune action n&apos;est effectuée, les paramètres seront reconfigurés dans </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="149"/>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="165"/>
        <source>Langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="196"/>
        <source>Couleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="214"/>
        <source>Taille de l&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="256"/>
        <source>Ecran haute résolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="273"/>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageToolBar</name>
    <message>
        <location filename="../qml/ihm/common/PageToolBar.qml" line="23"/>
        <source>Accueil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFileHeader</name>
    <message>
        <location filename="../app/projectfileheader.cpp" line="13"/>
        <source>dd/MM/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="536"/>
        <source>Les modifications non sauvegardées seront perdues. Quitter Vorel2 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/main.qml" line="546"/>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/main.qml" line="560"/>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
