<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>BiblioStructWindow</name>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="135" />
            <source>Vorel2</source>
            <translation>Vorel2</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="135" />
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="180" />
            <source>Bibliothèque des structures</source>
            <translation>Structure library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="218" />
            <source>Type de voie</source>
            <translation>Road type</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="283" />
            <source>Classe de portance</source>
            <translation>Bearing capacity class</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="294" />
            <source>plateforme pf2</source>
            <translation>platform pf2</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="294" />
            <source>plateforme pf3</source>
            <translation>platform pf3</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="294" />
            <source>plateforme pf4</source>
            <translation>platform pf4</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="307" />
            <source>Choix de la phase</source>
            <translation>Phase choice</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="307" />
            <source>Phase</source>
            <translation>Phase</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="319" />
            <source>Phase 1</source>
            <translation>Phase 1</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="319" />
            <source>Phase 2</source>
            <translation>Phase 2</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="333" />
            <source>Classe trafic (NPL en millions)</source>
            <translation>Traffic class (NPL in millions)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="377" />
            <source>Type de structure</source>
            <translation>Structure type</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="419" />
            <source>Schéma de la structure</source>
            <translation>Structure schema</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="434" />
            <source>Pas de structure</source>
            <translation>No structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="479" />
            <source>Sélectionner la structure</source>
            <translation>Select the structure</translation>
        </message>
    </context>
    <context>
        <name>Courbe2D</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/Courbe2D.qml" line="76" />
            <source>Choix des courbes</source>
            <translation>Curve selection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/Courbe2D.qml" line="162" />
            <source>Profondeur (m)</source>
            <translation>Depth (m)</translation>
        </message>
    </context>
    <context>
        <name>DR_win</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="63" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="65" />
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="67" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="153" />
            <source>Enregistrer sous</source>
            <translation>Save as</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="69" />
            <source>Paramétrer</source>
            <translation>Settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="71" />
            <source>Rapport mécanique</source>
            <translation>Mechanical report</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="84" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="88" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="90" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="92" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="94" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="96" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="98" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="100" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="102" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="84" />
            <source>Les modifications non sauvegardées vont être perdues. Voulez vous vraiment continuer ?</source>
            <translation>Unsaved changes will be lost. Do you really want to continue?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="86" />
            <source>Les paramètres mécaniques des matériaux proviennent du catalogue 1998.</source>
            <translation>The mechanical parameters of the materials come from the 1998 catalogue.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="86" />
            <source>Les structures listées comprennent toutes celles du catalogue 98 et quelques unes issues de tests expérimentaux.</source>
            <translation>The structures listed include all those of the 98 catalogue and a few from experimental tests.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="88" />
            <source>Load : au moins deux paramètres doivent être configurés.</source>
            <translation>Load: at least two parameters must be set.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="90" />
            <source>Load : longueur de l'entraxe nulle.</source>
            <translation>Load: the wheel spacing is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="92" />
            <source>Load : rayon nul.</source>
            <translation>Load: the radius is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="94" />
            <source>Load : pression nulle.</source>
            <translation>Load: the pressure is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="96" />
            <source>Load : poids/roue nul.</source>
            <translation>Load: the wheel weight is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="98" />
            <source>Load : la charge est invalide.</source>
            <translation>Load: the load is invalid.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="100" />
            <source>L'enregistrement du projet a échoué.</source>
            <translation>Saving the project failed.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="102" />
            <source>Le fichier projet n'a pas pu être lu.</source>
            <translation>The project file could not be read.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="104" />
            <source>Message vide</source>
            <translation>Empty message</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="155" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="190" />
            <source>Fichiers (*.zmsp)</source>
            <translation>Files (*.zmsp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="155" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="190" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="504" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="188" />
            <source>Sélection du fichier projet</source>
            <translation>Project file selection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="321" />
            <source>Mécanique</source>
            <translation>Mechanics</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="334" />
            <source>Gel</source>
            <translation>Frost</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="347" />
            <source>Accueil</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="380" />
            <source>Projet</source>
            <translation>Project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="431" />
            <source>Calcul automatique de Sh (assise) : </source>
            <translation>Automatic calculation of Sh (base course): </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="441" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="603" />
            <source>Non</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="441" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="595" />
            <source>Oui</source>
            <translation>Yes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="453" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="460" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="491" />
            <source>La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : </source>
            <translation>The user materials library was not found at: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="498" />
            <source>Autre chemin</source>
            <translation>Other path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="502" />
            <source>Sélection d'un autre chemin</source>
            <translation>Selection of another path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="504" />
            <source>Fichiers (*.csv)</source>
            <translation>Files (*.csv)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="520" />
            <source>Sans bibliothèque</source>
            <translation>Without library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="533" />
            <source>Avec une bibliothèque utilisateur déjà chargée</source>
            <translation>With a user library already loaded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="533" />
            <source>Attention : peut être différente de l'originale.</source>
            <translation>Warning: it may differ from the original.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="545" />
            <source>Retour</source>
            <translation>Back</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="595" />
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="448" />
            <source>Guides 2019</source>
            <translation>2019 guides</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="456" />
            <source>Interfaces</source>
            <translation>Interfaces</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="467" />
            <source>Hors section courante</source>
            <translation>Outside the main carriageway</translation>
        </message>
    </context>
    <context>
        <name>ExpRoadProject</name>
        <message>
            <location filename="../loads/exproadproject.cpp" line="176" />
            <source>Véhicule </source>
            <translation>Vehicle </translation>
        </message>
    </context>
    <context>
        <name>Home</name>
        <message>
            <location filename="../qml/ihm/Home.qml" line="84" />
            <source>Dimensionnement routier</source>
            <translation>Road design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="85" />
            <source>Dimensionnement mécanique</source>
            <translation>Mechanical design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="85" />
            <source>Vérification au gel</source>
            <translation>Frost verification</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="94" />
            <source>Dimensionnement aéronautique</source>
            <translation>Airfield design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="106" />
            <source>Rétro calculs</source>
            <translation>Back-calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="120" />
            <source>Gestion des bases de données</source>
            <translation>Database management</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="147" />
            <source>Dimensionnement et vérification des chaussées routières et aéronautiques par la méthode rationnelle française</source>
            <translation>Design and verification of road and airfield pavements by the French rational method</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="156" />
            <source>Retour</source>
            <translation>Back</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="178" />
            <source>Configuration</source>
            <translation>Settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="187" />
            <source>A propos</source>
            <translation>About</translation>
        </message>
        <message>
            <location filename="../qml/ihm/Home.qml" line="196" />
            <source>Quitter</source>
            <translation>Quit</translation>
        </message>
    </context>
    <context>
        <name>MConf_win</name>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="82" />
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="281" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="85" />
            <source>Etes-vous sûr(e) de vouloir conserver la configuration actuelle ?</source>
            <translation>Do you want to keep the current settings?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="85" />
            <source>Si aucune action n'est effectuée, les paramètres seront reconfigurés dans </source>
            <translation>Without an answer, the previous settings come back in </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="148" />
            <source>Configuration</source>
            <translation>Settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="164" />
            <source>Langue</source>
            <translation>Language</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="195" />
            <source>Couleurs</source>
            <translation>Colours</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="213" />
            <source>Taille de l'affichage</source>
            <translation>Display size</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="255" />
            <source>Ecran haute résolution</source>
            <translation>High-resolution screen</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MConf/MConf_win.qml" line="272" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>MM_calcul</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="53" />
            <source>Calcul</source>
            <translation>Calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="63" />
            <source>Inclure dans
l'historique</source>
            <translation>Include in
the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="71" />
            <source>Courbes 2D</source>
            <translation>2D curves</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="106" />
            <source>Résultats du calcul</source>
            <translation>Calculation results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="106" />
            <source>Option</source>
            <translation>Option</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="114" />
            <source>Valeurs de dimensionnement</source>
            <translation>Design values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="114" />
            <source>Contraintes</source>
            <translation>Stresses</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="114" />
            <source>Déformations</source>
            <translation>Strains</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="122" />
            <source>Profil</source>
            <translation>Profile</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="132" />
            <source>centre de la roue</source>
            <translation>wheel centre</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="132" />
            <source>milieu du jumelage</source>
            <translation>between the twin wheels</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="142" />
            <source>Déflexion = </source>
            <translation>Deflection = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="142" />
            <source>Rayon de courbure = </source>
            <translation>Radius of curvature = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164" />
            <source>Ep. (m)</source>
            <translation>Th. (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164" />
            <source>Mod. (MPa)</source>
            <translation>Mod. (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164" />
            <source>Nu (-)</source>
            <translation>Nu (-)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164" />
            <source>Zcalc (m)</source>
            <translation>Zcalc (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="259" />
            <source>Attention : la hauteur de l'assise a pu être modifiée pour le calcul de valeurs admissibles</source>
            <translation>Warning: the base course height may have changed for the admissible values calculation</translation>
        </message>
    </context>
    <context>
        <name>MM_charge</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="38" />
            <source>Charge</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="48" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="56" />
            <source>Sauvegarder</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="64" />
            <source>Inclure dans
l'historique</source>
            <translation>Include in
the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="88" />
            <source>Charge de référence</source>
            <translation>Reference load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="99" />
            <source>Option</source>
            <translation>Option</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="107" />
            <source>Jumelage standard français</source>
            <translation>French standard twin wheel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="107" />
            <source>Autre jumelage</source>
            <translation>Other twin wheel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="107" />
            <source>Roue isolée</source>
            <translation>Single wheel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="133" />
            <source>rayon R (m) =</source>
            <translation>radius R (m) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="155" />
            <source>pression (MPa) =</source>
            <translation>pressure (MPa) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="177" />
            <source>poids/roue (kN) =</source>
            <translation>weight/wheel (kN) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="198" />
            <source>entraxe d (m) =</source>
            <translation>spacing d (m) =</translation>
        </message>
    </context>
    <context>
        <name>MM_starter</name>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="103" />
            <source>Dimensionnement routier</source>
            <translation>Road design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="127" />
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="128" />
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="128" />
            <source>Dimensionnement d'une chaussée en 3 minutes</source>
            <translation>Designing a pavement in 3 minutes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="139" />
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="140" />
            <source>Calcul de valeurs admissibles</source>
            <translation>Admissible values calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="140" />
            <source>Calcul des déformations et contraintes admissibles dans un matériau</source>
            <translation>Calculation of admissible strains and stresses in a material</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="155" />
            <source>Expert</source>
            <translation>Expert</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="156" />
            <source>Expert

</source>
            <translation>Expert

</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="156" />
            <source>Fonctionnalités étendues</source>
            <translation>Extended features</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="172" />
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="173" />
            <source>Température équivalente</source>
            <translation>Equivalent temperature</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="173" />
            <source>Recherche</source>
            <translation>Research</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="202" />
            <source>Nouveau projet</source>
            <translation>New project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="215" />
            <source>Ouvrir projet</source>
            <translation>Open project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="221" />
            <source>Sélection du fichier projet</source>
            <translation>Project file selection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="224" />
            <source>Fichiers (*.zmsp)</source>
            <translation>Files (*.zmsp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="224" />
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="328" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="241" />
            <source>Récents</source>
            <translation>Recent</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="313" />
            <source>La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : </source>
            <translation>The user materials library was not found at: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="321" />
            <source>Autre chemin</source>
            <translation>Other path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="325" />
            <source>Sélection d'un autre chemin</source>
            <translation>Selection of another path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="328" />
            <source>Fichiers (*.csv)</source>
            <translation>Files (*.csv)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="341" />
            <source>Sans bibliothèque</source>
            <translation>Without library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="349" />
            <source>Avec une bibliothèque utilisateur déjà chargée</source>
            <translation>With a user library already loaded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="349" />
            <source>Attention : peut être différente de l'originale.</source>
            <translation>Warning: it may differ from the original.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="356" />
            <source>Retour</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>MM_struct</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="43" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="52" />
            <source>Nouvelle</source>
            <translation>New</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="56" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="60" />
            <source>Sauvegarder</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="64" />
            <source>Inclure dans
l'historique</source>
            <translation>Include in
the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="68" />
            <source>Bibliothèque
structure</source>
            <translation>Structure
library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="72" />
            <source>Bibliothèque
matériaux</source>
            <translation>Materials
library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="76" />
            <source>Interfaces</source>
            <translation>Interfaces</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="125" />
            <source>Titre</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="140" />
            <source>Nombre de couches</source>
            <translation>Number of layers</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Epaisseur</source>
            <translation>Thickness</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Module</source>
            <translation>Modulus</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Nu</source>
            <translation>Nu</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Bibliothèque</source>
            <translation>Library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Matériau</source>
            <translation>Material</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Température</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Fréquence</source>
            <translation>Frequency</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160" />
            <source>Assise</source>
            <translation>Base course</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="236" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
    </context>
    <context>
        <name>MM_trafic</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="36" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="46" />
            <source>Inclure dans l'historique</source>
            <translation>Include in the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="64" />
            <source>Trafic cumulé PL :</source>
            <translation>Cumulated HV traffic:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="83" />
            <source>Calculer PL</source>
            <translation>Calculate HV</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="98" />
            <source>Moyenne journalière annuelle (MJA) :</source>
            <translation>Annual average daily traffic (AADT):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="119" />
            <source>Taux d'accroissement (%) :</source>
            <translation>Growth rate (%):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="137" />
            <source>géométrique</source>
            <translation>geometric</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="137" />
            <source>arithmétique</source>
            <translation>arithmetic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="145" />
            <source>Durée de service (années) :</source>
            <translation>Service life (years):</translation>
        </message>
    </context>
    <context>
        <name>MM_win</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="17" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="19" />
            <source>Charge</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="21" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="23" />
            <source>Valeurs admissibles</source>
            <translation>Admissible values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="25" />
            <source>Résultats</source>
            <translation>Results</translation>
        </message>
    </context>
    <context>
        <name>MaterialDB</name>
        <message>
            <location filename="../model/materialdb.cpp" line="595" />
            <source>Pas de biblio correspondante</source>
            <translation>No matching library</translation>
        </message>
    </context>
    <context>
        <name>PageToolBar</name>
        <message>
            <location filename="../qml/ihm/common/PageToolBar.qml" line="23" />
            <source>Accueil</source>
            <translation>Home</translation>
        </message>
    </context>
    <context>
        <name>ProjectFileHeader</name>
        <message>
            <location filename="../app/projectfileheader.cpp" line="15" />
            <source>dd/MM/yyyy</source>
            <translation>dd/MM/yyyy</translation>
        </message>
    </context>
    <context>
        <name>RoadLoadForm</name>
        <message>
            <location filename="../road/roadloadform.cpp" line="92" />
            <source>Deux paramètres sont déjà donnés : décochez-en un avant d'en choisir un autre.</source>
            <translation>Two parameters are already given: clear one before choosing another.</translation>
        </message>
        <message>
            <location filename="../road/roadloadform.cpp" line="145" />
            <source>Valeur refusée : un nombre positif est attendu.</source>
            <translation>Value refused: a positive number is expected.</translation>
        </message>
    </context>
    <context>
        <name>RoadMaterialLists</name>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="13" />
            <source>NFP98-086 2011</source>
            <translation>NFP98-086 2011</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="15" />
            <source>Catalogue 1998</source>
            <translation>Catalogue 1998</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="17" />
            <source>NFP98-086 2019</source>
            <translation>NFP98-086 2019</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="24" />
            <location filename="../road/roadmateriallists.cpp" line="44" />
            <source>autre</source>
            <translation>other</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="80" />
            <source>Bitum.</source>
            <translation>Bitum.</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="82" />
            <source>MTLH</source>
            <translation>MTLH</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="84" />
            <location filename="../road/roadmateriallists.cpp" line="102" />
            <source>Bétons</source>
            <translation>Concretes</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="86" />
            <source>Gnt/Sols</source>
            <translation>UGM/Soils</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="88" />
            <source>STLH</source>
            <translation>HBS</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="98" />
            <source>Matériaux bitumineux</source>
            <translation>Bituminous materials</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="100" />
            <source>Matériaux traités aux liants hydrauliques</source>
            <translation>Hydraulically bound materials</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="104" />
            <source>Graves non traitées et sols</source>
            <translation>Unbound granular materials and soils</translation>
        </message>
        <message>
            <location filename="../road/roadmateriallists.cpp" line="106" />
            <source>Sols traités aux liants hydrauliques</source>
            <translation>Hydraulically bound soils</translation>
        </message>
    </context>
    <context>
        <name>RoadResultsModels</name>
        <message>
            <location filename="../road/roadresultsmodels.cpp" line="55" />
            <source>Erreur</source>
            <translation>Error</translation>
        </message>
    </context>
    <context>
        <name>RoadStructureModel</name>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="124" />
            <source>base</source>
            <translation>base</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="126" />
            <source>glissant</source>
            <translation>sliding</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="128" />
            <source>collé</source>
            <translation>bonded</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="130" />
            <source>1/2 collé</source>
            <translation>semi-bonded</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="132" />
            <source>erreur</source>
            <translation>error</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="281" />
            <source>Norme française</source>
            <translation>French standard</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="281" />
            <source> : NF P98-086</source>
            <translation> : NF P98-086</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="283" />
            <source>Température standard</source>
            <translation>Standard temperature</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="283" />
            <source> : 15°C</source>
            <translation> : 15°C</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="285" />
            <source>Fréquence standard</source>
            <translation>Standard frequency</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="285" />
            <source> : 10Hz</source>
            <translation> : 10Hz</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="343" />
            <source>La plate-forme est semi-infinie : son épaisseur ne se modifie pas.</source>
            <translation>The platform is semi-infinite: its thickness cannot be changed.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="347" />
            <source>Épaisseur refusée : un nombre de mètres strictement positif est attendu.</source>
            <translation>Thickness refused: a strictly positive number of metres is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="362" />
            <source>Module refusé : un nombre de MPa strictement positif est attendu.</source>
            <translation>Modulus refused: a strictly positive number of MPa is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="378" />
            <source>Coefficient de Poisson refusé : une valeur de 0 à 0,5 est attendue.</source>
            <translation>Poisson's ratio refused: a value from 0 to 0.5 is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="393" />
            <source>Température refusée : un nombre entier de -15 à 60 °C est attendu.</source>
            <translation>Temperature refused: a whole number from -15 to 60 °C is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="396" />
            <source>Température refusée : hors de la table des modules du matériau.</source>
            <translation>Temperature refused: outside the material's modulus table.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="414" />
            <source>Fréquence refusée : un nombre entier de 2 à 30 Hz est attendu.</source>
            <translation>Frequency refused: a whole number from 2 to 30 Hz is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="417" />
            <source>Fréquence refusée : hors de la table des modules du matériau.</source>
            <translation>Frequency refused: outside the material's modulus table.</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="433" />
            <source> mod</source>
            <translation> mod</translation>
        </message>
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="548" />
            <source>autre</source>
            <translation>other</translation>
        </message>
    </context>
    <context>
        <name>RoadTrafficForm</name>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="127" />
            <source>Trafic cumulé PL : un nombre strictement positif est attendu.</source>
            <translation>Cumulated HGV traffic: a strictly positive number is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="152" />
            <source>Moyenne journalière annuelle : un nombre strictement positif est attendu.</source>
            <translation>Annual mean daily traffic: a strictly positive number is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="154" />
            <source>Taux d'accroissement : un nombre supérieur à -100 % est attendu.</source>
            <translation>Growth rate: a number above -100 % is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="156" />
            <source>Durée de service : au moins un an est attendu.</source>
            <translation>Service life: at least one year is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="158" />
            <source>Avec ce taux arithmétique négatif, le trafic cumulé deviendrait négatif avant la fin de la durée de service.</source>
            <translation>With this negative arithmetic rate, the cumulated traffic would turn negative before the end of the service life.</translation>
        </message>
    </context>
    <context>
        <name>Session</name>
        <message>
            <location filename="../app/usermatlibexport.cpp" line="52" />
            <source>dd/MM/yyyy</source>
            <translation>dd/MM/yyyy</translation>
        </message>
    </context>
    <context>
        <name>StdRoadProject</name>
        <message>
            <location filename="../road/stdroadproject.cpp" line="264" />
            <source>Projet %1</source>
            <translation>Project %1</translation>
        </message>
        <message>
            <location filename="../road/stdroadproject.cpp" line="487" />
            <source>VA</source>
            <translation>VA</translation>
        </message>
        <message>
            <location filename="../road/stdroadproject.cpp" line="547" />
            <source>roue</source>
            <translation>wheel</translation>
        </message>
        <message>
            <location filename="../road/stdroadproject.cpp" line="548" />
            <source>jumelage</source>
            <translation>twin</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="149" />
            <location filename="../road/stdroadprojectfiles.cpp" line="179" />
            <source>dd/MM/yyyy</source>
            <translation>dd/MM/yyyy</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="150" />
            <location filename="../road/stdroadprojectfiles.cpp" line="180" />
            <source>hh:mm:ss</source>
            <translation>hh:mm:ss</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="359" />
            <source>Rayon	</source>
            <translation>Radius	</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="359" />
            <source>Pression	</source>
            <translation>Pressure	</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="359" />
            <source>Poids / Roue</source>
            <translation>Weight / Wheel</translation>
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="11" />
            <source>Erreur n°1. Impossible d'ouvrir le fichier sélectionné</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="12" />
            <source>Erreur n°2. Le format du fichier n'est pas reconnu ou il est incorrect pour une structure de dimensionnement routier</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="14" />
            <source>Erreur n°12. Le nombre de couches n'est pas compris entre 1 et 18</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="15" />
            <source>Erreur n°13. Le nombre de champs trouvé (= {N}) pour lire les paramètres d'une couche est différent du nombre (= 5) de paramètres à lire ligne {P}
{Q}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="18" />
            <source>Erreur n°14.0. Le champ n°1 (épaisseur) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="19" />
            <source>Erreur n°14.1. Le champ n°2 (module) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="20" />
            <source>Erreur n°14.2. Le champ n°3 (Nu) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="21" />
            <source>Erreur n°14.3. Le champ n°4 (interface) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="22" />
            <source>Erreur n°15. Le nombre de variantes est incorrect (&lt; 0 ou &gt; 50) (ligne {N}, contenu : 
{P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="24" />
            <source>Erreur n°16. Le code du type de variantes est incorrect (&lt; 0 ou &gt; 2) (ligne {N}, contenu : 
{P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="26" />
            <source>Erreur n°17.0. Le nombre de champs ({N}) trouvé pour les variantes est différent du nombre de variantes-1 ({P})</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="28" />
            <source>Erreur n°17.1. La valeur de la variante n°{N} de la couche n°{P} est incorrect (champ n°1 = variante n°1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="30" />
            <source>Erreur n°22. Le nombre de couches n'est pas compris entre 1 et 18</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="31" />
            <source>Erreur n°23. Le nombre de champs trouvé (= {N}) pour lire les paramètres d'une couche est différent du nombre (= 11) de paramètres à lire ligne {P}
{Q}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="34" />
            <source>Erreur n°24.0. Le champ n°1 (épaisseur) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="35" />
            <source>Erreur n°24.2. Le champ n°3 (module) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="36" />
            <source>Erreur n°24.3. Le champ n°4 (Nu) de la couche {N} est invalide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="37" />
            <source>Erreur n°24.6. Le champ n°7 (numéro de bibliothèque) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="39" />
            <source>Erreur n°24.7. Le champ n°8 (index bdd mat) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="41" />
            <source>Erreur n°24.8. Le champ n°9 (température ) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="43" />
            <source>Erreur n°24.9. Le champ n°10 (frequence ) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="45" />
            <source>Erreur n°24.10. Le champs n°11 (interface) de la couche {N} est invalide : {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="47" />
            <source>Erreur n°25. Le nombre de variantes est incorrect (&lt; 0 ou &gt; 50) (ligne {N}, contenu 
: {P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="49" />
            <source>Erreur n°26. Le code du type de variantes est incorrect (&lt; 0 ou &gt; 2) (ligne {N}, contenu : 
{P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="51" />
            <source>Erreur n°27.0. Le nombre de champs ({N}) trouvé pour les variantes est différent du nombre de variantes-1 ({P})</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="53" />
            <source>Erreur n°27.1. La valeur de la variante n°{N} de la couche n°{P} est incorrect (champ n°1 = variante n°1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="55" />
            <source>Avertissement n°11. Le premier champ de la dernière couche ne contient pas la valeur "infini"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="57" />
            <source>Avertissement n°12. Le champ n°4 (interface) de la dernière couche ne contient pas la valeur "xxx"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="59" />
            <source>Avertissement n°13. Aucune correspondance pour le matériau : {P} n'a été trouvée dans les bibliothèques chargées</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="61" />
            <source>Avertissement n°14. Une correspondance pour le matériau : {P} a été trouvée parmi les bibliothèques chargées 
mais son module ne correspondait pas au module pour la norme standard à une température de 15°C et une fréquence de 10Hz</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="65" />
            <source>Avertissement n°21. Le premier champ de la dernière couche ne contient pas la valeur "infini"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="67" />
            <source>Avertissement n°22. Le nom et le code de la bibliothèque ne correspondent pas pour la couche{N}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="70" />
            <source>Avertissement n°23.0. L'identifiant du materiau de la couche {N} n'existe pas pour cette bibliothèque
 Le type autre a été assigné à ce materiau</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="72" />
            <source>Avertissement n°23.1. Le nom du matériau de la couche {N} ne correspond pas à son identifiant dans la bibliothèque de materiaux</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="74" />
            <source>Avertissement n°24.4. Le champ n°5 (type mat ) de la couche {N} contient un type de matériau inconnu , ce matériau est donc passé en type autre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="77" />
            <source>Avertissement n°25. Le nu du matériau de la couche {N} ne correspond pas à celui du matériau de la bibliothèque. 
 Ce dernier à donc été passé en type autre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="80" />
            <source>Avertissement n°26. Le module du matériau de la couche {N} ne correspond pas à celui du matériau de la bibliothèque. 
 Ce dernier à donc été passé en type autre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="83" />
            <source>Avertissement n°27. La bibliothèque : {P} n'est pas chargée.
 Le type autre a été assigné au matériau de la couche {N}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="85" />
            <source>Avertissement n°28. Le matériau "{P}" n'a pas été trouvé dans la bibliothèque "{Q}". Le type autre a été assigné au matériau de la couche {N}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="89" />
            <source>Erreur n°18. La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilemessage.cpp" line="91" />
            <source>Erreur n°28. La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../road/structurefilereader.cpp" line="40" />
            <source>autre</source>
            <translation>other</translation>
        </message>
        <message>
            <location filename="../road/structurefilereader.cpp" line="152" />
            <source>Vorel 2</source>
            <translation>Vorel 2</translation>
        </message>
    </context>
    <context>
        <name>Structure</name>
        <message>
            <location filename="../model/structure.cpp" line="66" />
            <source>Aucune structure disponible</source>
            <translation>No structure available</translation>
        </message>
    </context>
    <context>
        <name>StructureSchema</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/StructureSchema.qml" line="24" />
            <source>Schéma de structure</source>
            <translation>Structure schema</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/StructureSchema.qml" line="87" />
            <location filename="../catalogue/structureschema.cpp" line="69" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/StructureSchema.qml" line="121" />
            <source>Hauteur d'assise</source>
            <translation>Base course height</translation>
        </message>
        <message>
            <location filename="../catalogue/structureschema.cpp" line="56" />
            <source>glissant</source>
            <translation>sliding</translation>
        </message>
        <message>
            <location filename="../catalogue/structureschema.cpp" line="58" />
            <source>collé</source>
            <translation>bonded</translation>
        </message>
        <message>
            <location filename="../catalogue/structureschema.cpp" line="60" />
            <source>1/2 collé</source>
            <translation>semi-bonded</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <location filename="../qml/main.qml" line="555" />
            <source>Les modifications non sauvegardées seront perdues. Quitter Vorel2 ?</source>
            <translation>Unsaved changes will be lost. Quit Vorel2?</translation>
        </message>
        <message>
            <location filename="../qml/main.qml" line="565" />
            <source>Quitter</source>
            <translation>Quit</translation>
        </message>
        <message>
            <location filename="../qml/main.qml" line="579" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>newProject</name>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="73" />
            <source>Dimensionnement routier</source>
            <translation>Road design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="96" />
            <source>Nom du projet</source>
            <translation>Project name</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="111" />
            <source>Auteur</source>
            <translation>Author</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="125" />
            <source>Descriptif</source>
            <translation>Description</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="147" />
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="169" />
            <source>Répertoire</source>
            <translation>Folder</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="191" />
            <source>Parcourir</source>
            <translation>Browse</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="195" />
            <source>Sauvegarde du fichier projet</source>
            <translation>Saving the project file</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="197" />
            <source>Fichiers (*.zmsp)</source>
            <translation>Files (*.zmsp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="197" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="211" />
            <source>Suivant</source>
            <translation>Next</translation>
        </message>
    </context>
    <context>
        <name>BiblioMateriaux</name>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="43" />
            <source>Bibliothèque des matériaux</source>
            <translation>Materials library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="90" />
            <source>Température (°C) : </source>
            <translation>Temperature (°C): </translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="107" />
            <source>Fréquence (Hz) : </source>
            <translation>Frequency (Hz): </translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="146" />
            <source>Variations E(10Hz) = f(température)</source>
            <translation>Variation of E(10Hz) = f(temperature)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="248" />
            <source>Bibliothèque : </source>
            <translation>Library: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="266" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="270" />
            <source>Chargement d'un fichier de matériaux</source>
            <translation>Loading a materials file</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="272" />
            <source>Fichiers (*.csv)</source>
            <translation>Files (*.csv)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="289" />
            <source>bitumineux</source>
            <translation>bituminous</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="289" />
            <source>mtlh et stlh</source>
            <translation>hbm and hbs</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="289" />
            <source>béton</source>
            <translation>concrete</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="289" />
            <source>gnt et snt</source>
            <translation>ugm and soils</translation>
        </message>
    </context>
    <context>
        <name>CamRiskGuide</name>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="20" />
            <source>NF P98-086 2019</source>
            <translation>NF P98-086 2019</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="21" />
            <source>NF P98-086 2011</source>
            <translation>NF P98-086 2011</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="21" />
            <source>Catalogue 1998</source>
            <translation>Catalogue 1998</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="22" />
            <source>Guide mirt-dolve 94</source>
            <translation>Guide mirt-dolve 94</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="28" />
            <source>T5 / [1, 25[</source>
            <translation>T5 / [1, 25[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="28" />
            <location filename="../admissible/camriskguide.cpp" line="37" />
            <location filename="../admissible/camriskguide.cpp" line="175" />
            <source>T4 / [25, 50[</source>
            <translation>T4 / [25, 50[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="29" />
            <location filename="../admissible/camriskguide.cpp" line="176" />
            <source>T3- / [50, 85[</source>
            <translation>T3- / [50, 85[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="30" />
            <location filename="../admissible/camriskguide.cpp" line="177" />
            <source>T3+ / [85, 150[</source>
            <translation>T3+ / [85, 150[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="31" />
            <source>T2, T1, T0 / [150, 2000[</source>
            <translation>T2, T1, T0 / [150, 2000[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="37" />
            <source>T5 / [1,25[</source>
            <translation>T5 / [1,25[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="38" />
            <location filename="../admissible/camriskguide.cpp" line="239" />
            <source>T3 / [50,150[</source>
            <translation>T3 / [50,150[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="38" />
            <location filename="../admissible/camriskguide.cpp" line="240" />
            <source>T2 / [150,300[</source>
            <translation>T2 / [150,300[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="39" />
            <location filename="../admissible/camriskguide.cpp" line="241" />
            <source>T1 / [300,750[</source>
            <translation>T1 / [300,750[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="39" />
            <location filename="../admissible/camriskguide.cpp" line="242" />
            <source>T0 / [750,2000[</source>
            <translation>T0 / [750,2000[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="40" />
            <source>TS / [2000,5000[</source>
            <translation>TS / [2000,5000[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="40" />
            <source>TEX / &gt; 5000</source>
            <translation>TEX / &gt; 5000</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="45" />
            <source>Zones résidentielles</source>
            <translation>Residential areas</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="46" />
            <source>Avenues, boulevards urbains</source>
            <translation>Urban avenues and boulevards</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="47" />
            <source>Voies principales à trafic lourd</source>
            <translation>Main roads with heavy traffic</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="52" />
            <source>Voie de desserte</source>
            <translation>Access road</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="53" />
            <source>Voie de distribution</source>
            <translation>Distributor road</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="54" />
            <source>Voie principale à trafic lourd</source>
            <translation>Main road with heavy traffic</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="59" />
            <source>VRS</source>
            <translation>VRS</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="59" />
            <source>VRNS</source>
            <translation>VRNS</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="64" />
            <source>MB</source>
            <translation>MB</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="64" />
            <source>MTLH</source>
            <translation>MTLH</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="69" />
            <source>Couche de base / roulement</source>
            <translation>Base / surface course</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="70" />
            <source>Couche de fondation sauf BAC et BCg</source>
            <translation>Sub-base except CRCP and DCg</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="71" />
            <source>Couche de fondation pour BAC et BCg</source>
            <translation>Sub-base for CRCP and DCg</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="78" />
            <source>TC2 / [0.5,1[</source>
            <translation>TC2 / [0.5,1[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="78" />
            <source>TC3 / [1,3[</source>
            <translation>TC3 / [1,3[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="79" />
            <source>TC4 / [3,6[</source>
            <translation>TC4 / [3,6[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="79" />
            <source>TC5 / [6,14[</source>
            <translation>TC5 / [6,14[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="80" />
            <source>TC6 / [14,38[</source>
            <translation>TC6 / [14,38[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="80" />
            <source>TC7 / [38,94[</source>
            <translation>TC7 / [38,94[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="81" />
            <source>TC8 / &gt; 94</source>
            <translation>TC8 / &gt; 94</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="83" />
            <source>TC2 / [0.2,0.5[</source>
            <translation>TC2 / [0.2,0.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="83" />
            <source>TC3 / [0.5,1.5[</source>
            <translation>TC3 / [0.5,1.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="84" />
            <source>TC4 / [1.5,2.5[</source>
            <translation>TC4 / [1.5,2.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="84" />
            <source>TC5 / [2.5,6.5[</source>
            <translation>TC5 / [2.5,6.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="85" />
            <source>TC6 / [6.5,17.5[</source>
            <translation>TC6 / [6.5,17.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="85" />
            <source>TC7 / [17.5,43.5[</source>
            <translation>TC7 / [17.5,43.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="86" />
            <source>TC8 / &gt; 43.5</source>
            <translation>TC8 / &gt; 43.5</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="113" />
            <source>Chaussées de transit</source>
            <translation>Through roads</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="114" />
            <source>Chaussées à caractère de desserte</source>
            <translation>Access roads</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="115" />
            <location filename="../admissible/camriskguide.cpp" line="193" />
            <source>Chaussées urbaines</source>
            <translation>Urban roads</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="122" />
            <location filename="../admissible/camriskguide.cpp" line="126" />
            <location filename="../admissible/camriskguide.cpp" line="231" />
            <source>Matériaux bitumineux</source>
            <translation>Bituminous materials</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="123" />
            <source>Mgtlh et bétons de ciment</source>
            <translation>Hydraulically bound granular materials and cement concretes</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="124" />
            <source>Sols traités</source>
            <translation>Treated soils</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="125" />
            <location filename="../admissible/camriskguide.cpp" line="128" />
            <source>Pf, GNT</source>
            <translation>Platform, UGM</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="127" />
            <source>Mtlh et bétons de ciment</source>
            <translation>HBM and cement concretes</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="133" />
            <source>Milieu péri-urbain et rase campagne</source>
            <translation>Peri-urban and open country</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="134" />
            <location filename="../admissible/camriskguide.cpp" line="212" />
            <source>Milieu urbain</source>
            <translation>Urban area</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="136" />
            <source>Non autoroutier</source>
            <translation>Non-motorway</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="137" />
            <source>Autoroutier</source>
            <translation>Motorway</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="140" />
            <location filename="../admissible/camriskguide.cpp" line="143" />
            <source>Bitumineux</source>
            <translation>Bituminous</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="141" />
            <location filename="../admissible/camriskguide.cpp" line="144" />
            <source>Mtlh et bétons</source>
            <translation>HBM and concretes</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="142" />
            <source>Gnt et sol</source>
            <translation>UGM and soil</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="145" />
            <source>Giratoire</source>
            <translation>Roundabout</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="148" />
            <source>T2 à TEX / [150, 7000[</source>
            <translation>T2 to TEX / [150, 7000[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="152" />
            <source>Structures</source>
            <translation>Structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="153" />
            <source>Plateforme support</source>
            <translation>Supporting platform</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="157" />
            <source>Structures bitumineuses et inverses</source>
            <translation>Bituminous and inverted structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="158" />
            <source>Structures Gnt/Gnt</source>
            <translation>UGM/UGM structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="159" />
            <location filename="../admissible/camriskguide.cpp" line="199" />
            <location filename="../admissible/camriskguide.cpp" line="218" />
            <location filename="../admissible/camriskguide.cpp" line="246" />
            <source>Structures mixtes</source>
            <translation>Composite structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="160" />
            <source>Structures semi-rigides et béton</source>
            <translation>Semi-rigid and concrete structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="162" />
            <source>TC2 / [0.5, 1[</source>
            <translation>TC2 / [0.5, 1[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="163" />
            <source>TC3 / [1, 3[</source>
            <translation>TC3 / [1, 3[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="164" />
            <source>&gt;TC3 / [3, 94[</source>
            <translation>&gt;TC3 / [3, 94[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="165" />
            <source>TC2 / [0.2, 0.5[</source>
            <translation>TC2 / [0.2, 0.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="166" />
            <source>TC3 / [0.5, 1.5[</source>
            <translation>TC3 / [0.5, 1.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="167" />
            <source>&gt;TC3 / [1.5, 43.5[</source>
            <translation>&gt;TC3 / [1.5, 43.5[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="171" />
            <source>Trafics faibles</source>
            <translation>Low traffic</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="172" />
            <source>Trafics moyens et forts</source>
            <translation>Medium and heavy traffic</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="174" />
            <source>T5 / [0, 25[</source>
            <translation>T5 / [0, 25[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="179" />
            <source>Matériaux Bitumineux H &lt; 20cm (*)</source>
            <translation>Bituminous materials H &lt; 20cm (*)</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="180" />
            <source>Matériaux Bitumineux H &gt; 20cm (*)</source>
            <translation>Bituminous materials H &gt; 20cm (*)</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="181" />
            <source>Matériaux Bitumineux, structures mixtes et inverses</source>
            <translation>Bituminous materials, composite and inverted structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="182" />
            <source>Matériaux Traités aux Liants Hydrauliques</source>
            <translation>Hydraulically bound materials</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="183" />
            <source>Béton</source>
            <translation>Concrete</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="184" />
            <source>Matériaux Granulaires (sol, gnt)</source>
            <translation>Granular materials (soil, UGM)</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="192" />
            <source>Section courante</source>
            <translation>Main carriageway</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="197" />
            <source>Structures bitumineuses et semi-rigides</source>
            <translation>Bituminous and semi-rigid structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="198" />
            <location filename="../admissible/camriskguide.cpp" line="217" />
            <location filename="../admissible/camriskguide.cpp" line="245" />
            <source>Structures inverses</source>
            <translation>Inverted structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="200" />
            <location filename="../admissible/camriskguide.cpp" line="219" />
            <location filename="../admissible/camriskguide.cpp" line="247" />
            <source>Structures en béton</source>
            <translation>Concrete structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="202" />
            <source>Base - roulement</source>
            <translation>Base - surface</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="203" />
            <source>Fondation sauf BAC et BCg</source>
            <translation>Sub-base except CRCP and DCg</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="204" />
            <source>Fondation pour BAC et BCg</source>
            <translation>Sub-base for CRCP and DCg</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="211" />
            <source>Milieu péri urbain et rase campagne</source>
            <translation>Peri-urban and open country</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="216" />
            <source>Structures bitumineuses épaisses et semi-rigides</source>
            <translation>Thick bituminous and semi-rigid structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="224" />
            <source>T5 à TEX / [0,7000[</source>
            <translation>T5 to TEX / [0,7000[</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="232" />
            <source>Matériaux hyrauliques et bétons</source>
            <translation>Hydraulic materials and concretes</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="233" />
            <source>Fondation des structures mixtes</source>
            <translation>Sub-base of composite structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="244" />
            <source>Structures usuelles</source>
            <translation>Usual structures</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="257" />
            <source>Classe de trafic / VRS</source>
            <translation>Traffic class / VRS</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="258" />
            <source>Classe de trafic / VRNS</source>
            <translation>Traffic class / VRNS</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="260" />
            <source>Classe de trafic / MJA :</source>
            <translation>Traffic class / MJA:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="261" />
            <source>Classe de trafic / TMJA :</source>
            <translation>Traffic class / AADT:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="278" />
            <source>Norme :</source>
            <translation>Standard:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="280" />
            <source>Site :</source>
            <translation>Site:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="282" />
            <source>Types de voie :</source>
            <translation>Lane types:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="284" />
            <source>Structures :</source>
            <translation>Structures:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="286" />
            <source>Matériau :</source>
            <translation>Material:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="287" />
            <source>Matériau/couche :</source>
            <translation>Material/layer:</translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="304" />
            <source>*: en milions de PL </source>
            <translation>*: in millions of HGVs </translation>
        </message>
        <message>
            <location filename="../admissible/camriskguide.cpp" line="306" />
            <source>*: sauf structures mixtes et inverses</source>
            <translation>*: except composite and inverted structures</translation>
        </message>
    </context>
    <context>
        <name>CamRiskGuideWindow</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/CamRiskGuideWindow.qml" line="34" />
            <source>Guide CAM</source>
            <translation>CAM guide</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/CamRiskGuideWindow.qml" line="34" />
            <source>Guide Risque</source>
            <translation>Risk guide</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/CamRiskGuideWindow.qml" line="75" />
            <source>Risque [15%,20%] :</source>
            <translation>Risk [15%,20%]:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/CamRiskGuideWindow.qml" line="98" />
            <source>CAM :</source>
            <translation>CAM:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/CamRiskGuideWindow.qml" line="98" />
            <source>Risque (%) :</source>
            <translation>Risk (%):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/CamRiskGuideWindow.qml" line="108" />
            <source>Accepter</source>
            <translation>Accept</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/CamRiskGuideWindow.qml" line="117" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>DesignGuides</name>
        <message>
            <location filename="../road/designguides.cpp" line="25" />
            <source>Chaussées souples</source>
            <translation>Flexible pavements</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="26" />
            <source>Section 8.3.1</source>
            <translation>Section 8.3.1</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="27" />
            <location filename="../road/designguides.cpp" line="30" />
            <location filename="../road/designguides.cpp" line="53" />
            <source>Tous matériaux</source>
            <translation>All materials</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="28" />
            <source>Chaussées bitumineuses</source>
            <translation>Bituminous pavements</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="29" />
            <source>Section 8.4.1</source>
            <translation>Section 8.4.1</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="31" />
            <source>Chaussées à assises traitées aux liants hydrauliques</source>
            <translation>Pavements with hydraulically bound bases</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="32" />
            <source>Section 8.5.1.3</source>
            <translation>Section 8.5.1.3</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="33" />
            <source>Surface / Base</source>
            <translation>Surface / Base</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="34" />
            <source>Surface / Base en sol traité</source>
            <translation>Surface / Treated soil base</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="35" />
            <location filename="../road/designguides.cpp" line="48" />
            <location filename="../road/designguides.cpp" line="64" />
            <source>Autres cas</source>
            <translation>Other cases</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="36" />
            <source>Base / Fondation</source>
            <translation>Base / Sub-base</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="37" />
            <source>Base / Fondation avec gcv-chaux</source>
            <translation>Base / Sub-base with gcv-lime</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="38" />
            <source>Base / Fondation avec gc-t4</source>
            <translation>Base / Sub-base with gc-t4</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="39" />
            <source>Base / Fondation avec gl</source>
            <translation>Base / Sub-base with gl</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="40" />
            <source>Base / Fondation avec autres</source>
            <translation>Base / Sub-base with others</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="41" />
            <location filename="../road/designguides.cpp" line="42" />
            <source>Fondation / PF support</source>
            <translation>Sub-base / Supporting platform</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="43" />
            <source>Chaussées à structure mixte</source>
            <translation>Composite pavements</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="44" />
            <source>Section 8.6.1</source>
            <translation>Section 8.6.1</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="45" />
            <source>Phase 1 : jusqu'à endommagement total de la couche de fondation en mtlh</source>
            <translation>Phase 1: until the HBM sub-base is fully damaged</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="47" />
            <source>Bitum. / Fondation en sol traité</source>
            <translation>Bitum. / Treated soil sub-base</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="49" />
            <source>Phase 2 : couche de fondation en mtlh endommagée par fatigue</source>
            <translation>Phase 2: HBM sub-base damaged by fatigue</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="50" />
            <source>Bitum. / Mtlh</source>
            <translation>Bitum. / HBM</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="51" />
            <source>Chaussées à structure inverse</source>
            <translation>Inverted pavements</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="52" />
            <source>Section 8.7.1</source>
            <translation>Section 8.7.1</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="54" />
            <source>Chaussées en béton de ciment</source>
            <translation>Cement concrete pavements</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="55" />
            <source>Section 8.8.1.1</source>
            <translation>Section 8.8.1.1</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="56" />
            <source>Béton sur matériaux bitumineux</source>
            <translation>Concrete on bituminous materials</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="57" />
            <source>BAC / BBSG</source>
            <translation>CRCP / BBSG</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="58" />
            <source>BAC / GB3</source>
            <translation>CRCP / GB3</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="59" />
            <source>BCg / GB3</source>
            <translation>BCg / GB3</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="60" />
            <source>Béton sur matériaux Hydrauliques</source>
            <translation>Concrete on hydraulic materials</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="61" />
            <source>BC ou BCg ou BAC / Bm ou MTLH ou BCR </source>
            <translation>BC or BCg or CRCP / Bm or HBM or RCC </translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="62" />
            <source>Béton sur couche de forme ou couche drainante</source>
            <translation>Concrete on capping or drainage layer</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="63" />
            <source>BC sur couche de forme ou couche drainante</source>
            <translation>BC on capping or drainage layer</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="65" />
            <source>Fondation / Support de chaussée</source>
            <translation>Sub-base / Pavement support</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="66" />
            <source>Enrobé / Béton</source>
            <translation>Asphalt / Concrete</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="84" />
            <source>Pas d'information, cf section courante.</source>
            <translation>No information, see main carriageway.</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="89" />
            <source>Bretelles</source>
            <translation>Slip roads</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="90" />
            <location filename="../road/designguides.cpp" line="98" />
            <location filename="../road/designguides.cpp" line="108" />
            <location filename="../road/designguides.cpp" line="115" />
            <source>TMJA</source>
            <translation>AADT</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="91" />
            <source>100% du TMJA pour l'ensemble des voies.
Conseillé.
NF P98-086 2019, Section 1.2.2</source>
            <translation>100% of the AADT for all lanes.
Advised.
NF P98-086 2019, Section 1.2.2</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="93" />
            <location filename="../road/designguides.cpp" line="101" />
            <location filename="../road/designguides.cpp" line="111" />
            <location filename="../road/designguides.cpp" line="120" />
            <source>CAM</source>
            <translation>CAM</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="94" />
            <location filename="../road/designguides.cpp" line="102" />
            <location filename="../road/designguides.cpp" line="112" />
            <location filename="../road/designguides.cpp" line="122" />
            <source>Risque</source>
            <translation>Risk</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="95" />
            <source>Risque de la section courante.
Indicatif.
NF P98-086 2019, Section 3.3.2.2</source>
            <translation>Risk of the main carriageway.
Indicative.
NF P98-086 2019, Section 3.3.2.2</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="97" />
            <source>Aires de service - aires de stationnement</source>
            <translation>Service areas - parking areas</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="99" />
            <source>Entre 5 et 10 % du trafic poids-lourds de la section courante.
Informatif.
NF P98-086 2019, Section 1.2.2</source>
            <translation>Between 5 and 10 % of the heavy traffic of the main carriageway.
Informative.
NF P98-086 2019, Section 1.2.2</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="103" />
            <source>Entre 5 et 30 % :
- en respectant le même esprit que pour la section courante.
- en intégrant les contraintes, notamment les différents services.
NF P98-086 2019, Section 3.3.2.3</source>
            <translation>Between 5 and 30 %:
- in the same spirit as for the main carriageway.
- taking the constraints into account, notably the various services.
NF P98-086 2019, Section 3.3.2.3</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="107" />
            <source>Bandes d'arrêt d'urgence</source>
            <translation>Hard shoulders</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="109" />
            <source>4 à 12 mois du trafic cumulé de la section courante.
Informatif.
NF P98-086 2019, Section 1.2.2</source>
            <translation>4 to 12 months of the cumulated traffic of the main carriageway.
Informative.
NF P98-086 2019, Section 1.2.2</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="113" />
            <source>Entre 5 et 30%.
Indicatif.
NF P98-086 2019, Section 3.3.2.4</source>
            <translation>Between 5 and 30%.
Indicative.
NF P98-086 2019, Section 3.3.2.4</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="114" />
            <source>Giratoires</source>
            <translation>Roundabouts</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="116" />
            <source>Demi-somme des trafics entrants si valeur supérieure au trafic
de la voie entrante la plus chargée.
Sinon, trafic de la voie entrante la plus chargée.
Informatif.
NF P98-086 2019, Section 1.2.2</source>
            <translation>Half the sum of the entering traffics if greater than the traffic
of the busiest entering road.
Otherwise, traffic of the busiest entering road.
Informative.
NF P98-086 2019, Section 1.2.2</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="121" />
            <source>CAM de la section courante.
NF P98-086 2019, Section 2.4</source>
            <translation>CAM of the main carriageway.
NF P98-086 2019, Section 2.4</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="123" />
            <source>5% au maximum.
Indicatif.
NF P98-086 2019, Section 3.3.2.5</source>
            <translation>5% at most.
Indicative.
NF P98-086 2019, Section 3.3.2.5</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="124" />
            <source>Augmentation
des
épaisseurs</source>
            <translation>Thickness
increase</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="125" />
            <source>Matériaux d'assise / coeff. d'augmentation des épaisseurs :
- Matériaux bitumineux / 15% des couches d'assise
- Sols et sables traités aux liants hydrauliques / 15% des couches d'assise
- Graves traitées aux liants hydrauliques / 10% des couches d'assise
- Bétons / 10% de la couche de base
NF P98-086 2019, Section 2.4</source>
            <translation>Base materials / thickness increase factor:
- Bituminous materials / 15% of the base layers
- Hydraulically bound soils and sands / 15% of the base layers
- Hydraulically bound granular materials / 10% of the base layers
- Concretes / 10% of the base course
NF P98-086 2019, Section 2.4</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="140" />
            <source>Glissante</source>
            <translation>Unbonded</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="142" />
            <source>Collée</source>
            <translation>Bonded</translation>
        </message>
        <message>
            <location filename="../road/designguides.cpp" line="144" />
            <source>1/2 Collée</source>
            <translation>Half bonded</translation>
        </message>
    </context>
    <context>
        <name>FichierCharge</name>
        <message>
            <location filename="../road/fichiercharge.cpp" line="51" />
            <source>Nombre de charges :	</source>
            <translation>Number of loads:	</translation>
        </message>
        <message>
            <location filename="../road/fichiercharge.cpp" line="52" />
            <source>x	y	Rayon	Pression	Poids/Roue</source>
            <translation>x	y	Radius	Pressure	Weight/Wheel</translation>
        </message>
        <message>
            <location filename="../road/fichiercharge.cpp" line="56" />
            <source>Nombre de points d'observations: 	</source>
            <translation>Number of observation points: 	</translation>
        </message>
        <message>
            <location filename="../road/fichiercharge.cpp" line="65" />
            <location filename="../road/fichiercharge.cpp" line="92" />
            <source>Charge</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../road/fichiercharge.cpp" line="68" />
            <source>Rayon	</source>
            <translation>Radius	</translation>
        </message>
        <message>
            <location filename="../road/fichiercharge.cpp" line="68" />
            <source>Pression	</source>
            <translation>Pressure	</translation>
        </message>
        <message>
            <location filename="../road/fichiercharge.cpp" line="68" />
            <source>Poids / Roue</source>
            <translation>Weight / Wheel</translation>
        </message>
        <message>
            <location filename="../road/fichiercharge.cpp" line="92" />
            <source>Vorel2</source>
            <translation>Vorel2</translation>
        </message>
    </context>
    <context>
        <name>GuideHSC</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/GuideHSC.qml" line="38" />
            <source>Guide pour chaussées hors section courante (NF P98-086 2019)</source>
            <translation>Guide for pavements outside the main carriageway (NF P98-086 2019)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/GuideHSC.qml" line="91" />
            <source>Fermer</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>GuidesInterf</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/GuidesInterf.qml" line="36" />
            <source>Nature des Interfaces</source>
            <translation>Nature of the interfaces</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/GuidesInterf.qml" line="54" />
            <source>Matériaux/Couches en contact</source>
            <translation>Materials/Layers in contact</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/GuidesInterf.qml" line="54" />
            <source>Interface</source>
            <translation>Interface</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/GuidesInterf.qml" line="102" />
            <source>Cf norme NF P98-086, </source>
            <translation>See standard NF P98-086, </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/GuidesInterf.qml" line="109" />
            <source>Fermer</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>HelpValues</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="11" />
            <source>Dalles BC sur couche de forme ou
 BC/BM ou BC/GH</source>
            <translation>BC slabs on capping layer or
 BC/BM or BC/GH</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="11" />
            <source>BCg/BM ou BCg/Gh</source>
            <translation>BCg/BM or BCg/Gh</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="11" />
            <source>BAC/BM (guide 1994)</source>
            <translation>CRCP/BM (1994 guide)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="11" />
            <source>BAC/BM (NFP 98-086)</source>
            <translation>CRCP/BM (NFP 98-086)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="11" />
            <source>Couche de fondation</source>
            <translation>Sub-base</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="11" />
            <source>BCg/GB3</source>
            <translation>BCg/GB3</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="11" />
            <source>BAC/GB3</source>
            <translation>CRCP/GB3</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="12" />
            <source>Couche de fondation et dalles épaisses</source>
            <translation>Sub-base and thick slabs</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="12" />
            <source>Couche de base/roulement</source>
            <translation>Base/surface course</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="38" />
            <source>Valeur de 1/Kd pour les structures rigide</source>
            <translation>Value of 1/Kd for rigid structures</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="38" />
            <source>Valeur de Sh (m)</source>
            <translation>Value of Sh (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="54" />
            <source>Type de matériel</source>
            <translation>Equipment type</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="118" />
            <source>Fermer</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>MM_valAdmV2</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="110" />
            <source>Annotation libre</source>
            <translation>Free annotation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="136" />
            <source>Couche</source>
            <translation>Layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="136" />
            <source>Critère</source>
            <translation>Criterion</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="136" />
            <source>Valeurs</source>
            <translation>Values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="193" />
            <source>εT (μ)</source>
            <translation>εT (μ)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="193" />
            <source>σT (MPa)</source>
            <translation>σT (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="193" />
            <source>εZ (μ)</source>
            <translation>εZ (μ)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="218" />
            <source>Calcul des valeurs admissibles</source>
            <translation>Calculate the admissible values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="225" />
            <source>Inclure dans l'historique</source>
            <translation>Include in the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="309" />
            <source>1/1.2 si E_sj&lt;50</source>
            <translation>1/1.2 if E_sj&lt;50</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="309" />
            <source>1/1.1 si E_sj∈[50,80[</source>
            <translation>1/1.1 if E_sj∈[50,80[</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="309" />
            <source>1/1.065 si E_sj∈[80,120[</source>
            <translation>1/1.065 if E_sj∈[80,120[</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="309" />
            <source>1 si E_sj≥120</source>
            <translation>1 if E_sj≥120</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/MM_valAdmV2.qml" line="309" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
    </context>
    <context>
        <name>MaterialLibraryBrowser</name>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="45" />
            <source>Catalogue 1998</source>
            <translation>Catalogue 1998</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="46" />
            <source>NFP98-086 2011</source>
            <translation>NFP98-086 2011</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="47" />
            <source>NFP98-086 2019</source>
            <translation>NFP98-086 2019</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="111" />
            <source>Statut</source>
            <translation>Status</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="112" />
            <source>Nom</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="113" />
            <source>E (MPa)</source>
            <translation>E (MPa)</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="114" />
            <source>nu</source>
            <translation>nu</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="117" />
            <source>Epsi6 (10°C)</source>
            <translation>Epsi6 (10°C)</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="118" />
            <location filename="../road/materiallibrarybrowser.cpp" line="132" />
            <source>-1/b</source>
            <translation>-1/b</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="119" />
            <location filename="../road/materiallibrarybrowser.cpp" line="133" />
            <source>SN</source>
            <translation>SN</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="120" />
            <location filename="../road/materiallibrarybrowser.cpp" line="134" />
            <source>Sh (m)</source>
            <translation>Sh (m)</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="121" />
            <location filename="../road/materiallibrarybrowser.cpp" line="135" />
            <source>Kc</source>
            <translation>Kc</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="122" />
            <source>T= -10°C</source>
            <translation>T= -10°C</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="123" />
            <source>T= 0°C</source>
            <translation>T= 0°C</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="124" />
            <source>T= 10°C</source>
            <translation>T= 10°C</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="125" />
            <source>T= 20°C</source>
            <translation>T= 20°C</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="126" />
            <source>T= 30°C</source>
            <translation>T= 30°C</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="127" />
            <source>T= 40°C</source>
            <translation>T= 40°C</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="131" />
            <source>Sigma6 (MPa)</source>
            <translation>Sigma6 (MPa)</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="137" />
            <source>Kd</source>
            <translation>Kd</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="140" />
            <source>A faible trafic</source>
            <translation>A low traffic</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="141" />
            <source>A fort trafic</source>
            <translation>A high traffic</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="142" />
            <source>pente b</source>
            <translation>slope b</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="150" />
            <source>standard</source>
            <translation>standard</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="151" />
            <source>inconnu</source>
            <translation>unknown</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="152" />
            <source>à saisir</source>
            <translation>to enter</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="173" />
            <source>non défini</source>
            <translation>undefined</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="259" />
            <source>Aucune bibliothèque de matériaux.</source>
            <translation>No materials library.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="269" />
            <source>Le fichier ne contient aucun matériau : la bibliothèque est inchangée.</source>
            <translation>The file holds no material: the library is unchanged.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="277" />
            <source>Le fichier n'a pas pu être ouvert.</source>
            <translation>The file could not be opened.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="279" />
            <source>Le fichier est trop volumineux pour être une bibliothèque de matériaux.</source>
            <translation>The file is too large to be a materials library.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="281" />
            <source>Le fichier n'est pas un fichier texte.</source>
            <translation>The file is not a text file.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="283" />
            <source>Ligne %1 : la ligne du matériau est incomplète.</source>
            <translation>Line %1: the material line is incomplete.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="285" />
            <source>Le fichier n'a pas pu être lu.</source>
            <translation>The file could not be read.</translation>
        </message>
    </context>
    <context>
        <name>RoadAdmissibleForm</name>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="45" />
            <source>coefficient CAM :</source>
            <translation>CAM coefficient:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="47" />
            <location filename="../road/roadadmissibleform.cpp" line="51" />
            <source>guides</source>
            <translation>guides</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="49" />
            <source>risque (%) :</source>
            <translation>risk (%):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="53" />
            <source>trafic équivalent NE :</source>
            <translation>equivalent traffic NE:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="55" />
            <source>NE(PL,CAM)</source>
            <translation>NE(HGV,CAM)</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="56" />
            <source>ε_6 (µ) :</source>
            <translation>ε_6 (µ):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="57" />
            <source>σ_6 (MPa) :</source>
            <translation>σ_6 (MPa):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="58" />
            <source>-1/b :</source>
            <translation>-1/b:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="59" />
            <source>E(10°C, 10Hz) (MPa) :</source>
            <translation>E(10°C, 10Hz) (MPa):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="60" />
            <source>E(θ_eq, f) (MPa) :</source>
            <translation>E(θ_eq, f) (MPa):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="61" />
            <source>H_assise (m) :</source>
            <translation>H_base (m):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="62" />
            <source>PF réglage fin +/- 0.015 m</source>
            <translation>Platform fine grading +/- 0.015 m</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="64" />
            <source>1/Kd (discontinuité) :</source>
            <translation>1/Kd (discontinuity):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="66" />
            <source>Aide Kd</source>
            <translation>Kd help</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="68" />
            <source>S_h :</source>
            <translation>S_h:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="70" />
            <source>Aide Sh</source>
            <translation>Sh help</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="71" />
            <source>S_n :</source>
            <translation>S_n:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="72" />
            <source>Kr (risque) :</source>
            <translation>Kr (risk):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="73" />
            <source>Kc (calage) :</source>
            <translation>Kc (calibration):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="74" />
            <source>Ks :</source>
            <translation>Ks:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="75" />
            <source>coefficient A :</source>
            <translation>coefficient A:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="76" />
            <source>pente b :</source>
            <translation>slope b:</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="179" />
            <source>E(%1°C, %2HZ) (MPa) :</source>
            <translation>E(%1°C, %2HZ) (MPa):</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="190" />
            <source>Epaisseur totale de l’assise</source>
            <translation>Total thickness of the base</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="192" />
            <source> (bitum. : NF P98-086, Sec. 3.1.1)</source>
            <translation> (bitum.: NF P98-086, Sec. 3.1.1)</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="194" />
            <source>Ecart type sur H_assise</source>
            <translation>Standard deviation of H_base</translation>
        </message>
    </context>
    <context>
        <name>RoadTextExports</name>
        <message>
            <location filename="../road/roadtextexports.cpp" line="75" />
            <source>la valeur du trafic cumulé Pl est:</source>
            <translation>the cumulated traffic Pl is:</translation>
        </message>
        <message>
            <location filename="../road/roadtextexports.cpp" line="76" />
            <source>Moyenne Journalière annuelle (MJA)</source>
            <translation>Annual mean daily traffic (MJA)</translation>
        </message>
        <message>
            <location filename="../road/roadtextexports.cpp" line="80" />
            <source>Durée de service(années)</source>
            <translation>Service life (years)</translation>
        </message>
        <message>
            <location filename="../road/roadtextexports.cpp" line="91" />
            <source>le Nombre de couche est :</source>
            <translation>the number of layers is:</translation>
        </message>
        <message>
            <location filename="../road/roadtextexports.cpp" line="101" />
            <source>couche</source>
            <translation>layer</translation>
        </message>
    </context>
    <context>
        <name>va_ext</name>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="44" />
            <source>Calcul des valeurs admissibles</source>
            <translation>Admissible values calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="52" />
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="64" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="53" />
            <source>Les modifications non sauvegardées vont être perdues. Voulez vous vraiment continuer ?</source>
            <translation>Unsaved changes will be lost. Do you really want to continue?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="70" />
            <source>Vous ne pouvez sélectionner que 3 éléments !</source>
            <translation>You can select only 3 items!</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="91" />
            <source>Librairies</source>
            <translation>Libraries</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="98" />
            <source>Matériaux</source>
            <translation>Materials</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="104" />
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="585" />
            <source>Calculer</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="111" />
            <source>NE(CAM, PL)</source>
            <translation>NE(CAM, HV)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="118" />
            <source>ε_T adm.</source>
            <translation>adm. ε_T</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="125" />
            <source>σ_T adm.</source>
            <translation>adm. σ_T</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="132" />
            <source>ε_Z adm.</source>
            <translation>adm. ε_Z</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="138" />
            <source>NE(ε_T)</source>
            <translation>NE(ε_T)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="138" />
            <source>NE(ε_Z)</source>
            <translation>NE(ε_Z)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="138" />
            <source>NE(σ_T)</source>
            <translation>NE(σ_T)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="148" />
            <source>risque(ε_T)</source>
            <translation>risk(ε_T)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="148" />
            <source>risque(ε_Z)</source>
            <translation>risk(ε_Z)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="148" />
            <source>risque(σ_T)</source>
            <translation>risk(σ_T)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="177" />
            <source>Titre</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="190" />
            <source>1 Trafic</source>
            <translation>1 Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="201" />
            <source>MJA (-) :</source>
            <translation>AADT (-) :</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="202" />
            <source>Moyenne journalière annuelle </source>
            <translation>Annual average daily traffic </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="204" />
            <source>TxAG (%) :</source>
            <translation>GGR (%) :</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="205" />
            <source>Taux d'accroissement géométrique </source>
            <translation>Geometric growth rate </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="207" />
            <source>TxAA (%) :</source>
            <translation>AGR (%) :</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="208" />
            <source>Taux d'acroissement arithmétique </source>
            <translation>Arithmetic growth rate </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="210" />
            <source>Service (années)</source>
            <translation>Service (years)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="211" />
            <source>Durée de service </source>
            <translation>Service life </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="213" />
            <source>PL (-)</source>
            <translation>HV (-)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="214" />
            <source>Trafic cumulé </source>
            <translation>Cumulated traffic </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="260" />
            <source>Erreur lors du calcul, 
veuillez vérifier les champs</source>
            <translation>Calculation error, 
please check the fields</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="265" />
            <source>2 Valeurs admissibles</source>
            <translation>2 Admissible values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="278" />
            <source>autre</source>
            <translation>other</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285" />
            <source>Bitumineux</source>
            <translation>Bituminous</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285" />
            <source>MTLH</source>
            <translation>HBM</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285" />
            <source>Béton</source>
            <translation>Concrete</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285" />
            <source>Gnt et sols</source>
            <translation>Granular and soils</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="298" />
            <source>coefficient CAM</source>
            <translation>CAM coefficient</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="303" />
            <source>risque (%)</source>
            <translation>risk (%)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="309" />
            <source>trafic équivalent NE</source>
            <translation>equivalent traffic NE</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="314" />
            <source>ε_6 (µ)</source>
            <translation>ε_6 (µ)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="320" />
            <source>σ_6 (MPa)</source>
            <translation>σ_6 (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="326" />
            <source>-1/b</source>
            <translation>-1/b</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="332" />
            <source>E(10°C, 10Hz) (MPa)</source>
            <translation>E(10°C, 10Hz) (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="338" />
            <source>E(θ_eq, f) (MPa)</source>
            <translation>E(θ_eq, f) (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="344" />
            <source>1/Kd (discontinuité)</source>
            <translation>1/Kd (discontinuity)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="350" />
            <source>S_h</source>
            <translation>S_h</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="356" />
            <source>S_n</source>
            <translation>S_n</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="365" />
            <source>Kr (risque)</source>
            <translation>Kr (risk)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="384" />
            <source>Kc (calage)</source>
            <translation>Kc (calibration)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408" />
            <source>Ks : E(MPa) sousjacent 
</source>
            <translation>Ks: underlying E(MPa) 
</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408" />
            <source>égal ou sup. à 120 MPa</source>
            <translation>equal to or above 120 MPa</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408" />
            <source>compris dans [20,50[</source>
            <translation>within [20,50[</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408" />
            <source>compris dans [50,80[</source>
            <translation>within [50,80[</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408" />
            <source>compris dans [80,120[</source>
            <translation>within [80,120[</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="428" />
            <source>coefficient A</source>
            <translation>coefficient A</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="434" />
            <source>pente b</source>
            <translation>slope b</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="441" />
            <source>3 Résultats</source>
            <translation>3 Results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="463" />
            <source>Identification inverse de NE</source>
            <translation>Inverse identification of NE</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="477" />
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="562" />
            <source>Déformation</source>
            <translation>Strain</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="477" />
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="562" />
            <source>Contrainte</source>
            <translation>Stress</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="488" />
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="521" />
            <source>Trafic cumulé</source>
            <translation>Cumulated traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="500" />
            <source>Calculer NE</source>
            <translation>Calculate NE</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="509" />
            <source>Coefficient</source>
            <translation>Coefficient</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="538" />
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="595" />
            <source>Quitter</source>
            <translation>Quit</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="550" />
            <source>Identification inverse du risque</source>
            <translation>Inverse identification of the risk</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="573" />
            <source>Risque</source>
            <translation>Risk</translation>
        </message>
    </context>
    <context>
        <name>AeroReport</name>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="31" />
            <source>La note n&apos;a pas pu être écrite.</source>
            <translation>The note could not be written.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="31" />
            <source>Note générée : </source>
            <translation>Note written: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="54" />
            <source>Nom de la note</source>
            <translation>Note name</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="68" />
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="83" />
            <source>Descriptif</source>
            <translation>Description</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="98" />
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="111" />
            <source>Conclusion</source>
            <translation>Conclusion</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="132" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="140" />
            <source>Valeurs admissibles</source>
            <translation>Admissible values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="148" />
            <source>Trafic PCR</source>
            <translation>PCR traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="148" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="157" />
            <source>Trafic admissible</source>
            <translation>Admissible traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="166" />
            <source>Courbes</source>
            <translation>Curves</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="175" />
            <source>Synthèse</source>
            <translation>Summary</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="184" />
            <source>Résultats par avion</source>
            <translation>Results by aircraft</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="196" />
            <source>Générer la note</source>
            <translation>Generate the note</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="204" />
            <source>Retour</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>AeroScreens</name>
        <message>
            <location filename="../airfield/aeroscreens.cpp" line="52" />
            <source> ans</source>
            <translation> years</translation>
        </message>
        <message>
            <location filename="../airfield/aeroscreens.cpp" line="52" />
            <source> an</source>
            <translation> year</translation>
        </message>
    </context>
    <context>
        <name>AeroSettings</name>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="90" />
            <source>Méthode de calcul : </source>
            <translation>Calculation method: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="99" />
            <source>Classique</source>
            <translation>Classic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="99" />
            <source>Pics</source>
            <translation>Peaks</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="104" />
            <source>Grille : </source>
            <translation>Grid: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="114" />
            <source>Régulière</source>
            <translation>Regular</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="114" />
            <source>Rég. X / Rég. Y</source>
            <translation>Reg. X / Reg. Y</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="114" />
            <source>Roues et entre-roues X / Rég. Y</source>
            <translation>Wheels and between wheels X / Reg. Y</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="119" />
            <source>Taille maille x [m] :</source>
            <translation>Mesh size x [m]:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="132" />
            <source>Taille maille y [m] :</source>
            <translation>Mesh size y [m]:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="145" />
            <source>Seuil de détection : </source>
            <translation>Detection threshold: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="159" />
            <source>Distance max. roue utile [m] : </source>
            <translation>Max. distance of a wheel taken into account [m]: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="172" />
            <source>Nez : </source>
            <translation>Nose: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="181" />
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="195" />
            <source>Non</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="181" />
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="195" />
            <source>Oui</source>
            <translation>Yes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="186" />
            <source>Calcul de RseR : </source>
            <translation>RseR computation: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="200" />
            <source>Méthode de calcul de RseR : </source>
            <translation>RseR method: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="209" />
            <source>Avion le plus endommageant</source>
            <translation>Most damaging aircraft</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="209" />
            <source>Proportions</source>
            <translation>Proportions</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="214" />
            <source>RseR : </source>
            <translation>RseR: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="227" />
            <source>Caractère de séparation des colonnes : </source>
            <translation>Column separator: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="240" />
            <source>Caractère de séparation des décimales : </source>
            <translation>Decimal separator: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="253" />
            <source>Caractère de séparation des milliers : </source>
            <translation>Thousands separator: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="266" />
            <source>Nombre de décimales : </source>
            <translation>Decimals: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="284" />
            <source>Parcourir</source>
            <translation>Browse</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="288" />
            <source>Emplacement du fichier d&apos;exportation </source>
            <translation>Location of the export file </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="290" />
            <source>Fichiers (*.txt)</source>
            <translation>Files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="319" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="329" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>AeroStructureModel</name>
        <message>
            <location filename="../airfield/aerostructuremodel.cpp" line="661" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
    </context>
    <context>
        <name>DA_win</name>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="62" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="64" />
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="66" />
            <location filename="../qml/ihm/MA/DA_win.qml" line="188" />
            <source>Enregistrer sous</source>
            <translation>Save as</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="68" />
            <source>Paramétrer</source>
            <translation>Settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="70" />
            <source>Rapport aéronautique</source>
            <translation>Airfield report</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="95" />
            <source>Confirmer la suppression de la couche de base ?</source>
            <translation>Confirm the removal of the base layer?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="95" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="101" />
            <source>Les modifications non sauvegardées vont être perdues. Voulez vous vraiment continuer ?</source>
            <translation>Unsaved changes will be lost. Do you really want to continue?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="103" />
            <source>L&apos;utilisation des structures sans couche de base bitumineuse est réservée aux faibles trafics 
(avions du groupe 1 ou 2, et RseR &lt; 10 tonnes)</source>
            <translation>Structures without a bituminous base layer are for low traffic only 
(aircraft of group 1 or 2, and RseR &lt; 10 tonnes)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="105" />
            <source>La présente procédure d’optimisation conduit à une valeur de dommage maximale supérieure à 1 pour un des critères de calculs.</source>
            <translation>This optimisation leads to a largest damage above 1 for one of the design criteria.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="105" />
            <source>Veuillez vérifier vos données d’entrée et/ou relancer l’optimisation en choisissant l’autre couche afin d’obtenir un dommage inférieur à 1 pour l’ensemble des critères. </source>
            <translation>Please check your input data and/or run the optimisation again on the other layer to get a damage below 1 for every criterion. </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="107" />
            <source>L&apos;enregistrement du projet a échoué.</source>
            <translation>The project could not be saved.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="109" />
            <source>Le fichier projet n&apos;a pas pu être lu.</source>
            <translation>The project file could not be read.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="109" />
            <source>Code : </source>
            <translation>Code: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="190" />
            <location filename="../qml/ihm/MA/DA_win.qml" line="209" />
            <source>Fichiers (*.pasp)</source>
            <translation>Files (*.pasp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="190" />
            <location filename="../qml/ihm/MA/DA_win.qml" line="209" />
            <source>Fichiers (*.zasp)</source>
            <translation>Files (*.zasp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="190" />
            <location filename="../qml/ihm/MA/DA_win.qml" line="209" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="207" />
            <source>Sélection du fichier projet</source>
            <translation>Project file selection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="328" />
            <source>Accueil</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="340" />
            <source>ACR/PCR</source>
            <translation>ACR/PCR</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="340" />
            <source>Dimensionnement aéronautique</source>
            <translation>Airfield design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="531" />
            <source>Oui</source>
            <translation>Yes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="539" />
            <source>Non</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="547" />
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
    </context>
    <context>
        <name>MA_dommages</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="39" />
            <source>plan inférieur</source>
            <translation>lower plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="39" />
            <source>plan supérieur</source>
            <translation>upper plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="42" />
            <source>Dommages Cumulés</source>
            <translation>Cumulated damage</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="133" />
            <source>Balayage</source>
            <translation>Wander</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="174" />
            <source>valeur maximale : </source>
            <translation>largest value: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="180" />
            <source>Temps de calcul = </source>
            <translation>Calculation time = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="190" />
            <source>Exporter</source>
            <translation>Export</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="196" />
            <source>Exporté : </source>
            <translation>Exported: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="196" />
            <source>L&apos;exportation a échoué.</source>
            <translation>The export failed.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="209" />
            <source>Guide RseR</source>
            <translation>RseR guide</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="223" />
            <source>Dommage</source>
            <translation>Damage</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="224" />
            <source>Y (m)</source>
            <translation>Y (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="85" />
            <source>Couche </source>
            <translation>Layer </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="85" />
            <source>, critère </source>
            <translation>, criterion </translation>
        </message>
    </context>
    <context>
        <name>MA_optimisation</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="29" />
            <source>Vérifier la couche, le plan, les bornes (0 &lt; min &lt; max, en cm) et le dommage visé.</source>
            <translation>Check the layer, the plane, the bounds (0 &lt; min &lt; max, in cm) and the target damage.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="45" />
            <source>Epaisseur optimisée :</source>
            <translation>Optimised thickness:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="45" />
            <source>Dommage maximal avec balayage :</source>
            <translation>Largest damage with wander:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="50" />
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="128" />
            <source>inférieur</source>
            <translation>lower</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="50" />
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="128" />
            <source>supérieur</source>
            <translation>upper</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="57" />
            <source>Résultats du dernier calcul :</source>
            <translation>Results of the last calculation:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="102" />
            <source>Couche à optimiser</source>
            <translation>Layer to optimise</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="118" />
            <source>Plan visé</source>
            <translation>Target plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="134" />
            <source>Epaisseur minimale (cm)</source>
            <translation>Smallest thickness (cm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="148" />
            <source>Epaisseur maximale (cm)</source>
            <translation>Largest thickness (cm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="162" />
            <source>Dommage visé</source>
            <translation>Target damage</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="180" />
            <source>Lancer l&apos;optimisation</source>
            <translation>Start the optimisation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="202" />
            <source>Inclure dans l&apos;historique</source>
            <translation>Add to the history</translation>
        </message>
    </context>
    <context>
        <name>MA_resultats</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="87" />
            <source>Coordonnées, bornes et nombre de points à vérifier.</source>
            <translation>Check the coordinates, the bounds and the number of points.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="106" />
            <source>Coordonnée du plan à vérifier.</source>
            <translation>Check the coordinate of the plane.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="129" />
            <source>Résultats en un point</source>
            <translation>Results at a point</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="134" />
            <source>Résultats suivant une ligne</source>
            <translation>Results along a line</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="139" />
            <source>Résultats suivant un plan</source>
            <translation>Results over a plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="199" />
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="513" />
            <source>supérieur</source>
            <translation>upper</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="199" />
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="513" />
            <source>inférieur</source>
            <translation>lower</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="225" />
            <source>Ajouter</source>
            <translation>Add</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="231" />
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="437" />
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="565" />
            <source>Exporter</source>
            <translation>Export</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="295" />
            <source>suivant x</source>
            <translation>along x</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="295" />
            <source>suivant y</source>
            <translation>along y</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="295" />
            <source>verticale</source>
            <translation>vertical</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="346" />
            <source>Couche</source>
            <translation>Layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="359" />
            <source>Abscisse</source>
            <translation>Abscissa</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="374" />
            <source>Ordonnée</source>
            <translation>Ordinate</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="389" />
            <source>De (mm)</source>
            <translation>From (mm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="402" />
            <source>A (mm)</source>
            <translation>To (mm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="415" />
            <source>Nombre de points</source>
            <translation>Number of points</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="431" />
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="559" />
            <source>Tracer</source>
            <translation>Draw</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="496" />
            <source>Plan horizontal</source>
            <translation>Horizontal plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="496" />
            <source>Plan vertical (y fixé)</source>
            <translation>Vertical plane (y fixed)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="496" />
            <source>Plan vertical (x fixé)</source>
            <translation>Vertical plane (x fixed)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="552" />
            <source>iso-valeurs</source>
            <translation>iso-values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="552" />
            <source>gradient</source>
            <translation>gradient</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="552" />
            <source>champs vectoriel</source>
            <translation>vector field</translation>
        </message>
    </context>
    <context>
        <name>MA_starter</name>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="103" />
            <source>Dimensionnement aéronautique</source>
            <translation>Airfield design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="130" />
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="131" />
            <source>ACR/PCR</source>
            <translation>ACR/PCR</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="131" />
            <source>Calcul des critères selon la méthode ACR/PCR </source>
            <translation>Criteria computed by the ACR/PCR method </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="142" />
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="143" />
            <source>Chaussées souples</source>
            <translation>Flexible pavements</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="143" />
            <source>Dimensionnement d&apos;une chaussée souple neuve selon la méthode rationelle de dimensionnement</source>
            <translation>Design of a new flexible pavement by the rational design method</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="169" />
            <source>Nouveau projet</source>
            <translation>New project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="182" />
            <source>Ouvrir projet</source>
            <translation>Open project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="187" />
            <source>Sélection du fichier projet</source>
            <translation>Project file selection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="190" />
            <source>Fichiers (*.pasp)</source>
            <translation>Files (*.pasp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="190" />
            <source>Fichiers (*.zasp)</source>
            <translation>Files (*.zasp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="190" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" line="207" />
            <source>Récents</source>
            <translation>Recent</translation>
        </message>
    </context>
    <context>
        <name>MA_struct</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="14" />
            <source>Aucun</source>
            <translation>None</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="22" />
            <source>glissant</source>
            <translation>sliding</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="24" />
            <source>collé</source>
            <translation>bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="26" />
            <source>1/2 collé</source>
            <translation>semi-bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="28" />
            <source>base</source>
            <translation>base</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="67" />
            <source>Norme française</source>
            <translation>French standard</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="75" />
            <source>Type de gnt en fondation</source>
            <translation>Granular base type</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="97" />
            <source>Substratum rigide</source>
            <translation>Rigid bedrock</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="110" />
            <source>Vérification statique</source>
            <translation>Static check</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="123" />
            <source>Dimensionnement</source>
            <translation>Design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="135" />
            <source>Détails</source>
            <translation>Details</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="145" />
            <source>Historique</source>
            <translation>History</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="159" />
            <source>Guide</source>
            <translation>Guide</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Epaisseur (mm)</source>
            <translation>Thickness (mm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Bibliothèque</source>
            <translation>Library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Matériau</source>
            <translation>Material</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Module (MPa)</source>
            <translation>Modulus (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Nu (-)</source>
            <translation>Nu (-)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Interface</source>
            <translation>Interface</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Critère</source>
            <translation>Criterion</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="186" />
            <source>Plan</source>
            <translation>Plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="219" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="235" />
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="246" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="297" />
            <source>supérieur</source>
            <translation>upper</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="297" />
            <source>inférieur</source>
            <translation>lower</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="344" />
            <source>Risque</source>
            <translation>Risk</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="402" />
            <source>Hauteur totale : </source>
            <translation>Total height: </translation>
        </message>
    </context>
    <context>
        <name>MA_trafic</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/jour</source>
            <translation>Mvts/day</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/semaine</source>
            <translation>Mvts/week</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/mois</source>
            <translation>Mvts/month</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/année</source>
            <translation>Mvts/year</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts cumulés</source>
            <translation>Cumulated mvts</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="20" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="104" />
            <source>Période de calcul (années)</source>
            <translation>Calculation period (years)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="134" />
            <source>Historique</source>
            <translation>History</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="148" />
            <source>Guide</source>
            <translation>Guide</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Constructeur</source>
            <translation>Manufacturer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Modèle</source>
            <translation>Model</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Masse</source>
            <translation>Mass</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Valeur (kg)</source>
            <translation>Value (kg)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Nombre</source>
            <translation>Number</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Unités</source>
            <translation>Units</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Ta (%)</source>
            <translation>Growth (%)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Trafic cumulé</source>
            <translation>Cumulated traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Balayage (m)</source>
            <translation>Wander (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Vitesse (km/h)</source>
            <translation>Speed (km/h)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Teta eq.</source>
            <translation>Theta eq.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="175" />
            <source>Groupe : </source>
            <translation>Group: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="531" />
            <source>
 Roue </source>
            <translation>
 Wheel </translation>
        </message>
    </context>
    <context>
        <name>MA_win</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="19" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="19" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="19" />
            <source>Optimisation</source>
            <translation>Optimisation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="19" />
            <source>Dommages</source>
            <translation>Damage</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="19" />
            <source>Résultats détaillés</source>
            <translation>Detailed results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="89" />
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="169" />
            <source>Initialisation du calcul</source>
            <translation>Initialising the calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="96" />
            <source>Calcul de RseR</source>
            <translation>Computing the RseR</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="102" />
            <source>Calcul des dommages
Trafic : 1/</source>
            <translation>Computing the damage
Traffic: 1/</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="116" />
            <source>Calcul des dommages cumulés</source>
            <translation>Computing the cumulated damage</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="120" />
            <source>Calcul des dommages
Trafic : </source>
            <translation>Computing the damage
Traffic: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="127" />
            <source>Préparation des courbes</source>
            <translation>Preparing the curves</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="167" />
            <source>Epaisseur -&gt; Dommage (RSER (t))</source>
            <translation>Thickness -&gt; Damage (RSER (t))</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="214" />
            <source>Analyse initiale de couches gnt </source>
            <translation>Initial analysis of the unbound granular layers </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="217" />
            <source>Optimisation de la structure</source>
            <translation>Optimising the structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="217" />
            <source>Optimisation de la structure
 Epaisseur analysée : </source>
            <translation>Optimising the structure
 Thickness analysed: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="229" />
            <source>Fin d&apos;opération
</source>
            <translation>End of operation
</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_win.qml" line="229" />
            <source>Appuyer sur Entrée pour continuer</source>
            <translation>Press Enter to continue</translation>
        </message>
    </context>
    <context>
        <name>PCR_admissibilite</name>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_admissibilite.qml" line="21" />
            <source>Admissibilité</source>
            <translation>Admissibility</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_admissibilite.qml" line="28" />
            <source>Calculer</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_admissibilite.qml" line="35" />
            <source>Durée de vie résiduelle</source>
            <translation>Remaining life</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_admissibilite.qml" line="41" />
            <source>Temps de calcul = </source>
            <translation>Calculation time = </translation>
        </message>
    </context>
    <context>
        <name>PCR_pcr</name>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="51" />
            <source>PCR</source>
            <translation>PCR</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="59" />
            <source>Calculer</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="66" />
            <source>PCR = </source>
            <translation>PCR = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="72" />
            <source>Temps de calcul = </source>
            <translation>Calculation time = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="78" />
            <source>Durée de vie résiduelle</source>
            <translation>Remaining life</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="87" />
            <source>Aéronef</source>
            <translation>Aircraft</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="93" />
            <source>Masse</source>
            <translation>Mass</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="121" />
            <source>Exporter</source>
            <translation>Export</translation>
        </message>
    </context>
    <context>
        <name>PCR_win</name>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="25" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="25" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="25" />
            <source>PCR</source>
            <translation>PCR</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="25" />
            <source>Admissibilité</source>
            <translation>Admissibility</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="73" />
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="108" />
            <source>Initialisation du calcul</source>
            <translation>Initialising the calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="115" />
            <source>Calcul de RseR</source>
            <translation>Computing the RseR</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="121" />
            <source>Calcul des dommages
Trafic : 1/</source>
            <translation>Computing the damage
Traffic: 1/</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="131" />
            <source>Calcul des dommages cumulés</source>
            <translation>Computing the cumulated damage</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="135" />
            <source>Calcul des dommages
Trafic : </source>
            <translation>Computing the damage
Traffic: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="147" />
            <source>Préparation des courbes</source>
            <translation>Preparing the curves</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_win.qml" line="191" />
            <source>Fin d&apos;opération
</source>
            <translation>End of operation
</translation>
        </message>
    </context>
    <context>
        <name>ProjetAero</name>
        <message>
            <location filename="../airfield/projetaeroscreens.cpp" line="73" />
            <source> dommages avec balayage</source>
            <translation> damage with wander</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroscreens.cpp" line="74" />
            <source> dommages sans balayage</source>
            <translation> damage without wander</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroscreens.cpp" line="76" />
            <source>dommages cumulés avec balayage</source>
            <translation>cumulated damage with wander</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroscreens.cpp" line="77" />
            <source>dommages cumulés sans balayage</source>
            <translation>cumulated damage without wander</translation>
        </message>
    </context>
    <context>
        <name>newProjectAero</name>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="84" />
            <source>Dimensionnement aéronautique</source>
            <translation>Airfield design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="110" />
            <source>Nom du projet</source>
            <translation>Project name</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="125" />
            <source>Auteur</source>
            <translation>Author</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="139" />
            <source>Descriptif</source>
            <translation>Description</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="161" />
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="183" />
            <source>Répertoire</source>
            <translation>Folder</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="205" />
            <source>Parcourir</source>
            <translation>Browse</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="209" />
            <source>Sauvegarde du fichier projet</source>
            <translation>Saving the project file</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="211" />
            <source>Fichiers (*.pasp)</source>
            <translation>Files (*.pasp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="211" />
            <source>Fichiers (*.zasp)</source>
            <translation>Files (*.zasp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="211" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="226" />
            <source>Suivant</source>
            <translation>Next</translation>
        </message>
    </context>
</TS>