<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>AVValuesForm</name>
        <message>
            <source>un nombre strictement positif</source>
            <translation>a strictly positive number</translation>
        </message>
        <message>
            <source>un nombre non nul</source>
            <translation>a non-zero number</translation>
        </message>
        <message>
            <source>un nombre positif ou nul</source>
            <translation>a positive number or zero</translation>
        </message>
        <message>
            <source>coefficient CAM : %1</source>
            <translation>CAM coefficient: %1</translation>
        </message>
        <message>
            <source>trafic équivalent NE : %1</source>
            <translation>equivalent traffic NE: %1</translation>
        </message>
        <message>
            <source>ε_6 (µ) : %1</source>
            <translation>ε_6 (µ): %1</translation>
        </message>
        <message>
            <source>σ_6 (MPa) : %1</source>
            <translation>σ_6 (MPa): %1</translation>
        </message>
        <message>
            <source>-1/b : %1</source>
            <translation>-1/b: %1</translation>
        </message>
        <message>
            <source>E(10°C, 10Hz) (MPa) : %1</source>
            <translation>E(10°C, 10Hz) (MPa): %1</translation>
        </message>
        <message>
            <source>E(θ_eq, f) (MPa) : %1</source>
            <translation>E(θ_eq, f) (MPa): %1</translation>
        </message>
        <message>
            <source>1/Kd (discontinuité) : %1</source>
            <translation>1/Kd (discontinuity): %1</translation>
        </message>
        <message>
            <source>coefficient A : %1</source>
            <translation>coefficient A: %1</translation>
        </message>
        <message>
            <source>pente b : %1</source>
            <translation>slope b: %1</translation>
        </message>
        <message>
            <source>S_h : %1</source>
            <translation>S_h: %1</translation>
        </message>
        <message>
            <source>S_n : %1</source>
            <translation>S_n: %1</translation>
        </message>
        <message>
            <source>Valeur admissible non calculée : ces données ne donnent pas de valeur strictement positive.</source>
            <translation>Admissible value not calculated: these inputs give no strictly positive value.</translation>
        </message>
        <message>
            <source>Valeur admissible non calculée. À corriger :</source>
            <translation>Admissible value not calculated. To correct:</translation>
        </message>
        <message>
            <location filename="../loads/avvaluesform.cpp" />
            <source>À corriger :</source>
            <translation>To correct:</translation>
        </message>
        <message>
            <location filename="../loads/avvaluesform.cpp" />
            <source>NE non identifié.</source>
            <translation>NE not identified.</translation>
        </message>
        <message>
            <location filename="../loads/avvaluesform.cpp" />
            <source>Risque non identifié.</source>
            <translation>Risk not identified.</translation>
        </message>
        <message>
            <location filename="../loads/avvaluesform.cpp" />
            <source>Risque non identifié : la déformation admissible des graves non traitées et des sols, εZ = A · NE^b, ne dépend d&apos;aucun risque.</source>
            <translation>Risk not identified: the admissible strain of unbound granular materials and soils, εZ = A · NE^b, depends on no risk.</translation>
        </message>
        <message>
            <location filename="../loads/avvaluesform.cpp" line="1" />
            <source>Le trafic cumulé PL a changé depuis le calcul de NE : « NE(CAM, PL) » calcule le NE de ce trafic.</source>
            <translation>The cumulated traffic PL changed since NE was calculated: “NE(CAM, PL)” calculates the NE of this traffic.</translation>
        </message>
        <message>
            <location filename="../loads/avvaluesform.cpp" line="1" />
            <source>PL (-) : %1</source>
            <translation>PL (-): %1</translation>
        </message>
        <message>
            <location filename="../loads/avvaluesform.cpp" line="1" />
            <source>NE non calculé. À corriger :</source>
            <translation>NE not calculated. To correct:</translation>
        </message>
        <message>
            <source>risque (%) : %1</source>
            <translation>risk (%): %1</translation>
        </message>
        <message>
            <source>%1 : un nombre entier de %2 à %3 est attendu</source>
            <translation>%1: a whole number from %2 to %3 is expected</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%1 ; la valeur %2 est conservée.</source>
            <translation>%1; the value %2 is kept.</translation>
        </message>
        <message>
            <source>%1 ; le champ reste vide.</source>
            <translation>%1; the field stays empty.</translation>
        </message>
    </context>
    <context>
        <name>AvionDB</name>
        <message>
            <location filename="../loads/aviondb.cpp" />
            <source>Helico</source>
            <translation>Helicopters</translation>
        </message>
        <message>
            <location filename="../loads/aviondb.cpp" />
            <source>Militaires</source>
            <translation>Military</translation>
        </message>
        <message>
            <location filename="../loads/aviondb.cpp" />
            <source>Autres</source>
            <translation>Others</translation>
        </message>
    </context>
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
            <translation>Structure diagram</translation>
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
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="222" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="255" />
            <source>Enregistrer sous</source>
            <translation>Save as</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="257" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="328" />
            <source>Fichiers (*.zmsp)</source>
            <translation>Files (*.zmsp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="257" />
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="328" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="326" />
            <source>Sélection du fichier projet</source>
            <translation>Project file selection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="558" />
            <source>Mécanique</source>
            <translation>Mechanics</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="573" />
            <source>Gel</source>
            <translation>Frost</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="585" />
            <source>Accueil</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="36" />
            <source>Valeurs de dimensionnement</source>
            <translation>Design values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="37" />
            <source>Contraintes</source>
            <translation>Stresses</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="38" />
            <source>Déformations</source>
            <translation>Strains</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="39" />
            <source>Courbes 2D</source>
            <translation>2D curves</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="223" />
            <source>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</source>
            <translation>The file %1 already exists. Do you want to replace it?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="49" />
            <source>Ia et Is = f(Qpf)</source>
            <translation>Ia and Is = f(Qpf)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="50" />
            <source>Quantité de gel = f(t)</source>
            <translation>Frost quantity = f(t)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="51" />
            <source>Profils θ = f(z)</source>
            <translation>Profiles θ = f(z)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="52" />
            <source>θz = f(t) et Profondeur de gel = f(t)</source>
            <translation>θz = f(t) and frost depth = f(t)</translation>
        </message>
    </context>
    <context>
        <name>RoadDrawer</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="19" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="21" />
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="23" />
            <source>Enregistrer sous</source>
            <translation>Save as</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="25" />
            <source>Paramétrer</source>
            <translation>Settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="27" />
            <source>Rapport mécanique</source>
            <translation>Mechanical report</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="40" />
            <source>Projet</source>
            <translation>Project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="63" />
            <source>Guides 2019</source>
            <translation>2019 guides</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="71" />
            <source>Interfaces</source>
            <translation>Interfaces</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="82" />
            <source>Hors section courante</source>
            <translation>Outside the main carriageway</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadDrawer.qml" line="29" />
            <source>Rapport gel</source>
            <translation>Frost report</translation>
        </message>
    </context>
    <context>
        <name>RoadSettingsPanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadSettingsPanel.qml" line="25" />
            <source>Calcul automatique de Sh (assise) : </source>
            <translation>Automatic calculation of Sh (base course): </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadSettingsPanel.qml" line="35" />
            <source>Non</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadSettingsPanel.qml" line="35" />
            <source>Oui</source>
            <translation>Yes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadSettingsPanel.qml" line="47" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadSettingsPanel.qml" line="54" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
    </context>
    <context>
        <name>MissingLibraryPanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="55" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="42" />
            <source>La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : </source>
            <translation>The user materials library was not found at: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="49" />
            <source>Autre chemin</source>
            <translation>Other path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="53" />
            <source>Sélection d'un autre chemin</source>
            <translation>Choose another path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="55" />
            <source>Fichiers (*.csv)</source>
            <translation>Files (*.csv)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="69" />
            <source>Sans bibliothèque</source>
            <translation>Without library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="77" />
            <source>Avec une bibliothèque utilisateur déjà chargée</source>
            <translation>With a user library already loaded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="77" />
            <source>Attention : peut être différente de l'originale.</source>
            <translation>Warning: it may differ from the original.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/MissingLibraryPanel.qml" line="84" />
            <source>Retour</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>RoadMessageStrip</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="19" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="33" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="35" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="37" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="39" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="41" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="43" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="45" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="47" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="49" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="19" />
            <source>Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?</source>
            <translation>Unsaved changes will be lost. Do you really want to continue?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="21" />
            <source>Les paramètres mécaniques des matériaux proviennent du catalogue 1998.</source>
            <translation>The mechanical parameters of the materials come from the 1998 catalogue.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="21" />
            <source>Les structures listées comprennent toutes celles du catalogue 98 et quelques unes issues de tests expérimentaux.</source>
            <translation>The structures listed include all those of the 98 catalogue and a few from experimental tests.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="33" />
            <source>Load : au moins deux paramètres doivent être configurés.</source>
            <translation>Load: at least two parameters must be set.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="35" />
            <source>Load : longueur de l'entraxe nulle.</source>
            <translation>Load: the wheel spacing is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="37" />
            <source>Load : rayon nul.</source>
            <translation>Load: the radius is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="39" />
            <source>Load : pression nulle.</source>
            <translation>Load: the pressure is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="41" />
            <source>Load : poids/roue nul.</source>
            <translation>Load: the wheel weight is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="43" />
            <source>Load : la charge est invalide.</source>
            <translation>Load: the load is invalid.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="45" />
            <source>L'enregistrement du projet a échoué.</source>
            <translation>The project could not be saved.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="60" />
            <source>L'ajout à l'historique a échoué.</source>
            <translation>The record could not be added to the history.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="47" />
            <source>Le fichier projet n'a pas pu être lu.</source>
            <translation>The project file could not be read.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="51" />
            <source>Message vide</source>
            <translation>Empty message</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="90" />
            <source>Non</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="82" />
            <source>Oui</source>
            <translation>Yes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="82" />
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="49" />
            <source>La note de calcul n'a pas pu être écrite.</source>
            <translation>The calculation note could not be written.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="23" />
            <source>Transfert de la structure au module routier standard</source>
            <translation>Transfer of the structure to the standard road module</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="23" />
            <source>Vous devez sélectionner un matériau routier si vous avez choisi une bibliothèque !</source>
            <translation>You must select a road material if you chose a library!</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="25" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="27" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="29" />
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="31" />
            <source>Calcul automatique de e</source>
            <translation>Automatic calculation of e</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="25" />
            <source>Vous devez sélectionner un matériau routier normalisé pour chaque couche.</source>
            <translation>You must select a standard road material for each layer.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="27" />
            <source>Veuillez coupler la vérification au gel au calcul mécanique.</source>
            <translation>Please couple the frost verification with the mechanical design.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="29" />
            <source>Veuillez choisir une couche.</source>
            <translation>Please choose a layer.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/RoadMessageStrip.qml" line="31" />
            <source>Veuillez choisir un critère.</source>
            <translation>Please choose a criterion.</translation>
        </message>
        <message>
            <source>Load : les roues se chevauchent ou une valeur atteint 999 999 ; voir la page Charge.</source>
            <translation>Load: the wheels overlap or a value reaches 999 999; see the Load page.</translation>
        </message>
        <message>
            <source>Note de calcul</source>
            <translation>Calculation note</translation>
        </message>
        <message>
            <source>Aucun visualiseur de PDF n&apos;a pu être ouvert : la note est écrite dans « %1 ».</source>
            <translation>No PDF viewer could be started: the note is written in “%1”.</translation>
        </message>
    </context>
    <context>
        <name>DecimalSpinBox</name>
        <message>
            <source>%1 : la valeur %2 est conservée.</source>
            <translation>%1: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/DecimalSpinBox.qml" line="53" />
            <source>« %1 » n'est pas un nombre : la valeur %2 est conservée.</source>
            <translation>“%1” is not a number: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/DecimalSpinBox.qml" line="58" />
            <source>%1 est hors de l'intervalle [%2 ; %3] : la valeur %4 est conservée.</source>
            <translation>%1 is outside the range [%2; %3]: the value %4 is kept.</translation>
        </message>
        <message>
            <source>%1 : %2.</source>
            <translation>%1: %2.</translation>
        </message>
        <message>
            <source>la valeur %1 est conservée</source>
            <translation>the value %1 is kept</translation>
        </message>
        <message>
            <source>%1 : un nombre entier est attendu ; %2.</source>
            <translation>%1: a whole number is expected; %2.</translation>
        </message>
        <message>
            <source>%1 : une décimale au plus ; %2.</source>
            <translation>%1: one decimal at most; %2.</translation>
        </message>
        <message>
            <source>%1 : %2 décimales au plus ; %3.</source>
            <translation>%1: %2 decimals at most; %3.</translation>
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
        <message>
            <source>Fichier de configuration endommagé</source>
            <translation>Damaged configuration file</translation>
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
            <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="280" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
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
        <message>
            <source>Calcul impossible : %1.</source>
            <translation>Calculation impossible: %1.</translation>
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
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="24" />
            <source>Sélection du répertoire et du nom du fichier charge à sauvegarder</source>
            <translation>Choose the folder and name of the load file to save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="24" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="24" />
            <source>Fichiers Texte (*.txt)</source>
            <translation>Text files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="24" />
            <source>Fichiers Load (*.car)</source>
            <translation>Load files (*.car)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="24" />
            <source>Fichiers data (*.dat)</source>
            <translation>Data files (*.dat)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="28" />
            <source>Erreur lors de l'enregistrement de la charge</source>
            <translation>Error while saving the load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="28" />
            <source>La charge n'a pas pu être enregistrée dans ce fichier.</source>
            <translation>The load could not be saved to this file.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="38" />
            <source>Sauvegarder la charge actuelle ?</source>
            <translation>Save the current load?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="39" />
            <source>Avant de générer une nouvelle charge, voulez-vous sauvegarder celle actuellement affichée ?</source>
            <translation>Before generating a new load, do you want to save the one currently shown?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="47" />
            <source>Sélection du répertoire et du nom du fichier de charge à charger</source>
            <translation>Choose the load file to load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>Impossible d'ouvrir le fichier sélectionné</source>
            <translation>The selected file cannot be opened</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>Type de fichier invalide pour une charge</source>
            <translation>Invalid file type for a load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>La configuration des paramètres est invalide</source>
            <translation>The parameter configuration is invalid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>L'option de jumelage (nombre de charges) est invalide</source>
            <translation>The wheel option (number of loads) is invalid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>La valeur du rayon est invalide</source>
            <translation>The radius value is invalid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>La valeur de la pression est invalide</source>
            <translation>The pressure value is invalid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>La valeur du poids/roue est invalide</source>
            <translation>The weight/wheel value is invalid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>La valeur de l'entraxe est invalide</source>
            <translation>The wheel spacing value is invalid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>Le nombre de champs est invalide pour une des charges</source>
            <translation>The number of fields is invalid for one of the loads</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="62" />
            <source>La charge enregistrée comporte des erreurs</source>
            <translation>The saved load contains errors</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="64" />
            <source>Erreur lors du chargement d'une charge enregistrée</source>
            <translation>Error while loading a saved load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="64" />
            <source>Erreur lors du chargement du fichier 
</source>
            <translation>Error while loading the file 
</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="40" />
            <source>Charge enregistrée sous un autre nom</source>
            <translation>Load saved under another name</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="40" />
            <source>Les noms contenant « .chg » désignent les charges de l'ancien format, que « Charger » ne relit pas. La charge a été enregistrée sous :</source>
            <translation>Names containing “.chg” denote loads of the previous format, which “Load” does not read. The load was saved as:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="74" />
            <source>Les fichiers dont le nom contient « .chg » sont des charges de l'ancien format, que ce programme ne lit pas.</source>
            <translation>Files whose name contains “.chg” are loads of the previous format, which this program does not read.</translation>
        </message>
        <message>
            <source>Le jumelage standard français ne s&apos;enregistre pas : il reste toujours proposé dans la liste « Option ».</source>
            <translation>The French standard twin is not saved: it is always offered in the “Option” list.</translation>
        </message>
    </context>
    <context>
        <name>MM_starter</name>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="107" />
            <source>Dimensionnement routier</source>
            <translation>Road design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="131" />
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="132" />
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="132" />
            <source>Dimensionnement d'une chaussée en 3 minutes</source>
            <translation>Designing a pavement in 3 minutes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="143" />
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="144" />
            <source>Calcul de valeurs admissibles</source>
            <translation>Admissible values calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="144" />
            <source>Calcul des déformations et contraintes admissibles dans un matériau</source>
            <translation>Calculation of admissible strains and stresses in a material</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="161" />
            <source>Expert</source>
            <translation>Expert</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="162" />
            <source>Expert

</source>
            <translation>Expert

</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="162" />
            <source>Fonctionnalités étendues</source>
            <translation>Extended features</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="180" />
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="181" />
            <source>Température équivalente</source>
            <translation>Equivalent temperature</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="181" />
            <source>Recherche</source>
            <translation>Research</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="211" />
            <source>Nouveau projet</source>
            <translation>New project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="224" />
            <source>Ouvrir projet</source>
            <translation>Open project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="229" />
            <source>Sélection du fichier projet</source>
            <translation>Project file selection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="232" />
            <source>Fichiers (*.zmsp)</source>
            <translation>Files (*.zmsp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="232" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="249" />
            <source>Récents</source>
            <translation>Recent</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="261" />
            <source>Le fichier projet n'a pas pu être lu.</source>
            <translation>The project file could not be read.</translation>
        </message>
    </context>
    <context>
        <name>MM_struct</name>
        <message>
            <source>Structure partagée avec le module gel :</source>
            <translation>Structure shared with the frost module:</translation>
        </message>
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
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="36" />
            <source>Affichage d'une nouvelle structure</source>
            <translation>Showing a new structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="37" />
            <source>Avant de générer une nouvelle structure, voulez-vous sauvegarder celle actuellement affichée ?</source>
            <translation>Before generating a new structure, do you want to save the one currently shown?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="59" />
            <source>Sélection du répertoire et du nom du fichier structure à charger</source>
            <translation>Choose the structure file to load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="97" />
            <source>Enregistrement d'une copie ?</source>
            <translation>Save a copy?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="98" />
            <source>Voulez-vous sauvegarder une copie de la structure au format Vorel 1.5</source>
            <translation>Do you want to save a copy of the structure in the Vorel 1.5 format</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="112" />
            <source>Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)</source>
            <translation>Choose the folder and name of the structure file to save (Vorel2 format)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="122" />
            <source>Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel1.5)</source>
            <translation>Choose the folder and name of the structure file to save (Vorel1.5 format)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="138" />
            <source>La structure n'a pas pu être enregistrée dans ce fichier.</source>
            <translation>The structure could not be saved to this file.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="155" />
            <source>La structure n'a pas pu être ajoutée à l'historique.</source>
            <translation>The structure could not be added to the history.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="163" />
            <source>Fichiers Structure (*.sru)</source>
            <translation>Structure files (*.sru)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="163" />
            <source>Fichiers data (*.dat)</source>
            <translation>Data files (*.dat)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="163" />
            <source>Fichiers Texte (*.txt)</source>
            <translation>Text files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="163" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <source>à saisir</source>
            <translation>to enter</translation>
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
        <message>
            <source>%1 : la valeur « %2 » n&apos;est pas un nombre</source>
            <translation>%1: the value “%2” is not a number</translation>
        </message>
        <message>
            <source>la clé « %1 » est donnée deux fois, « %2 » puis « %3 » : le fichier ne dit pas laquelle vaut</source>
            <translation>the key “%1” is given twice, “%2” then “%3”: the file does not say which holds</translation>
        </message>
        <message>
            <source>Couplage : la valeur « %1 » n&apos;est pas un couplage des structures mécanique et gel : 0 (distinctes) ou 1 (identiques) est attendu</source>
            <translation>Couplage: the value “%1” is not a coupling of the mechanical and frost structures: 0 (distinct) or 1 (identical) is expected</translation>
        </message>
        <message>
            <source>valeurPCR : la valeur « %1 » n&apos;est pas un PCR : un nombre de 0 à %2 est attendu, ou -1 pour un PCR non calculé</source>
            <translation>valeurPCR: the value “%1” is not a PCR: a number from 0 to %2 is expected, or -1 for a PCR not calculated</translation>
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
        <message>
            <source>Valeur refusée : un nombre inférieur à 999 999 est attendu (rayon et entraxe en m, pression en MPa, poids par roue en kN).</source>
            <translation>Value refused: a number below 999 999 is expected (radius and spacing in m, pressure in MPa, wheel load in kN).</translation>
        </message>
        <message>
            <source>Valeur refusée : </source>
            <translation>Value refused: </translation>
        </message>
        <message>
            <source>le rayon, la pression et le poids par roue doivent rester inférieurs à 999 999 (m, MPa, kN).</source>
            <translation>the radius, the pressure and the wheel load must stay below 999 999 (m, MPa, kN).</translation>
        </message>
        <message>
            <source>les deux roues se chevaucheraient. L&apos;entraxe d (%1 m) doit être au moins égal au diamètre d&apos;une roue, 2 R = %2 m.</source>
            <translation>the two wheels would overlap. The spacing d (%1 m) must be at least the diameter of a wheel, 2 R = %2 m.</translation>
        </message>
        <message>
            <source>Valeur refusée : « %1 » ; il faut %2.</source>
            <translation>Value refused: “%1”; %2 is expected.</translation>
        </message>
        <message>
            <source>la valeur déduite sortirait de ce que le fichier de charge garde : un rayon et une pression jusqu&apos;à %1 (m, MPa), un poids par roue jusqu&apos;à %2 kN.</source>
            <translation>the derived value would go beyond what the load file keeps: a radius and a pressure up to %1 (m, MPa), a wheel load up to %2 kN.</translation>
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
            <translation>HBM</translation>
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
            <source>Couche %1 : %2.</source>
            <translation>Layer %1: %2.</translation>
        </message>
        <message>
            <source>Couche %1 : valeur admissible non calculée, ses données ont changé depuis le dernier calcul (%2). « Calcul des valeurs admissibles » la calcule.</source>
            <translation>Layer %1: admissible value not calculated, its data changed since the last calculation (%2). “Calculate the admissible values” calculates it.</translation>
        </message>
        <message>
            <source>%1 couches au plus : aucune couche ne peut être ajoutée.</source>
            <translation>%1 layers at most: no layer can be added.</translation>
        </message>
        <message>
            <source>2 couches au moins : aucune couche ne peut être supprimée.</source>
            <translation>2 layers at least: no layer can be removed.</translation>
        </message>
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
            <location filename="../road/roadstructuremodel.cpp" line="396" />
            <source>Température refusée : hors de la table des modules du matériau.</source>
            <translation>Temperature refused: outside the material's modulus table.</translation>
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
        <message>
            <location filename="../road/roadstructuremodel.cpp" line="1" />
            <source>Couche %1 : valeur admissible retirée, ses données ont changé depuis son calcul (%2). « Calcul des valeurs admissibles » la calcule de nouveau.</source>
            <translation>Layer %1: admissible value removed, its data changed since it was calculated (%2). “Calculate the admissible values” calculates it again.</translation>
        </message>
    </context>
    <context>
        <name>RoadTrafficForm</name>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="127" />
            <source>Trafic cumulé PL : un nombre strictement positif est attendu.</source>
            <translation>Cumulated HV traffic: a strictly positive number is expected.</translation>
        </message>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="152" />
            <source>Moyenne journalière annuelle : un nombre strictement positif est attendu.</source>
            <translation>Annual average daily traffic: a strictly positive number is expected.</translation>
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
            <location filename="../road/roadtrafficform.cpp" line="155" />
            <source>« %1 » refusé : la valeur %2 est conservée.</source>
            <translation>“%1” refused: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../road/roadtrafficform.cpp" line="156" />
            <source>« %1 » refusé : un nombre est attendu.</source>
            <translation>“%1” refused: a number is expected.</translation>
        </message>
        <message>
            <source>Trafic cumulé PL</source>
            <translation>Cumulated HV traffic</translation>
        </message>
        <message>
            <source>Moyenne journalière annuelle</source>
            <translation>Annual average daily traffic</translation>
        </message>
        <message>
            <source>Taux d&apos;accroissement</source>
            <translation>Growth rate</translation>
        </message>
        <message>
            <source>Durée de service</source>
            <translation>Service life</translation>
        </message>
        <message>
            <source>%1 : %2.</source>
            <translation>%1: %2.</translation>
        </message>
        <message>
            <source>« %1 » refusé. %2 La valeur %3 est conservée.</source>
            <translation>“%1” refused. %2 The value %3 is kept.</translation>
        </message>
        <message>
            <source>« %1 » refusé. %2</source>
            <translation>“%1” refused. %2</translation>
        </message>
        <message>
            <source>Taux d&apos;accroissement : %1.</source>
            <translation>Growth rate: %1.</translation>
        </message>
        <message>
            <source>Trafic cumulé PL : %1.</source>
            <translation>Cumulated HV traffic: %1.</translation>
        </message>
    </context>
    <context>
        <name>RoadTrafficRules</name>
        <message>
            <source>un nombre strictement positif, au plus %1 PL par jour, est attendu</source>
            <translation>a strictly positive number, at most %1 HV a day, is expected</translation>
        </message>
        <message>
            <source>un nombre supérieur à %1 % et d&apos;au plus %2 % est attendu</source>
            <translation>a number above %1 % and at most %2 % is expected</translation>
        </message>
        <message>
            <source>un nombre d&apos;années de %1 à %2 est attendu</source>
            <translation>a number of years from %1 to %2 is expected</translation>
        </message>
        <message>
            <source>un nombre strictement positif, au plus %1, est attendu</source>
            <translation>a strictly positive number, at most %1, is expected</translation>
        </message>
        <message>
            <source>%1 ; %2</source>
            <translation>%1; %2</translation>
        </message>
        <message>
            <source>%1 n&apos;est pas une valeur que le calcul prend ; %2</source>
            <translation>%1 is not a value the calculation takes; %2</translation>
        </message>
        <message>
            <source>ces valeurs donnent plus de %1 PL, le plus grand trafic que le calcul prend</source>
            <translation>these values give more than %1 HV, the largest traffic the calculation takes</translation>
        </message>
        <message>
            <source>ces valeurs ne donnent pas de trafic que le calcul prenne</source>
            <translation>these values give no traffic the calculation takes</translation>
        </message>
        <message>
            <source>avec ce taux arithmétique négatif, le trafic cumulé deviendrait négatif avant la fin de la durée de service</source>
            <translation>with this negative arithmetic rate, the cumulated traffic would turn negative before the end of the service life</translation>
        </message>
    </context>
    <context>
        <name>AdmissibleInputs</name>
        <message>
            <source>%1 : la pente b doit être négative</source>
            <translation>%1: the slope b must be negative</translation>
        </message>
        <message>
            <source>%1 : un nombre positif ou nul est attendu</source>
            <translation>%1: a positive number or zero is expected</translation>
        </message>
        <message>
            <source>%1 : un nombre strictement positif est attendu</source>
            <translation>%1: a strictly positive number is expected</translation>
        </message>
        <message>
            <source>%1 : un nombre d&apos;au plus %2 est attendu</source>
            <translation>%1: a number of at most %2 is expected</translation>
        </message>
        <message>
            <source>un nombre strictement positif d&apos;au plus %1 est attendu</source>
            <translation>a strictly positive number of at most %1 is expected</translation>
        </message>
        <message>
            <source>un nombre négatif est attendu</source>
            <translation>a negative number is expected</translation>
        </message>
        <message>
            <source>un nombre positif ou nul est attendu</source>
            <translation>a positive number or zero is expected</translation>
        </message>
        <message>
            <source>un nombre strictement positif est attendu</source>
            <translation>a strictly positive number is expected</translation>
        </message>
    </context>
    <context>
        <name>Session</name>
        <message>
            <location filename="../app/usermatlibexport.cpp" line="52" />
            <source>dd/MM/yyyy</source>
            <translation>dd/MM/yyyy</translation>
        </message>
        <message>
            <location filename="../app/session.cpp" />
            <source>Le fichier « %1 » n&apos;a pas pu être ouvert, ou ne commence pas comme un projet de ce module.</source>
            <translation>The file “%1” could not be opened, or does not begin as a project of this module.</translation>
        </message>
        <message>
            <source>Le fichier « %1 » n&apos;est pas un projet de ce module.</source>
            <translation>The file “%1” is not a project of this module.</translation>
        </message>
        <message>
            <location filename="../app/session.cpp" />
            <source>Le projet « %1 » utilise une bibliothèque de matériaux qui n&apos;est pas chargée.</source>
            <translation>The project “%1” uses a materials library that is not loaded.</translation>
        </message>
        <message>
            <location filename="../app/session.cpp" />
            <source>Le projet « %1 » utilise un matériau absent de sa bibliothèque.</source>
            <translation>The project “%1” uses a material missing from its library.</translation>
        </message>
        <message>
            <location filename="../app/session.cpp" />
            <source>Le projet « %1 » utilise un matériau dont le type n&apos;est plus le même dans la bibliothèque.</source>
            <translation>The project “%1” uses a material whose type is no longer the same in the library.</translation>
        </message>
        <message>
            <location filename="../app/session.cpp" />
            <source>Le fichier « %1 » n&apos;est pas un projet lisible : son contenu est endommagé ou incomplet, ou il nomme un avion absent du catalogue.</source>
            <translation>The file “%1” is not a readable project: its content is damaged or incomplete, or it names an aircraft missing from the catalogue.</translation>
        </message>
        <message>
            <location filename="../app/session.cpp" />
            <source>Le fichier « %1 » n&apos;a pas pu être lu (code %2).</source>
            <translation>The file “%1” could not be read (code %2).</translation>
        </message>
    </context>
    <context>
        <name>StructureCoupling</name>
        <message>
            <source>Zpf sous sa couche %1 (Z = %2 m)</source>
            <translation>Zpf under its layer %1 (Z = %2 m)</translation>
        </message>
        <message>
            <source>e calculée à la base de sa couche %1</source>
            <translation>e computed at the bottom of its layer %1</translation>
        </message>
        <message>
            <source>ρ %1, W %2, λng %3, λg %4</source>
            <translation>ρ %1, W %2, λng %3, λg %4</translation>
        </message>
        <message>
            <source>sa couche %1 : %2</source>
            <translation>its layer %1: %2</translation>
        </message>
        <message>
            <source>sa couche %1 (%2) : %3</source>
            <translation>its layer %1 (%2): %3</translation>
        </message>
        <message>
            <source>Zpf placé sous la couche %1, au sommet de la plate-forme : Z = %2 m</source>
            <translation>Zpf put under layer %1, on the top of the platform: Z = %2 m</translation>
        </message>
        <message>
            <source>e calculée : aucune couche n&apos;est choisie pour son calcul, la page Qpf en propose une</source>
            <translation>e computed: no layer is chosen for its calculation, the Qpf page proposes one</translation>
        </message>
        <message>
            <source>Structure précédente, valeurs de gel non reprises (une structure routière n&apos;en porte pas) : %1</source>
            <translation>Previous structure, frost values not taken (a road structure carries none): %1</translation>
        </message>
        <message>
            <source> ; </source>
            <translation>; </translation>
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
            <location filename="../road/structurefilereader.cpp" line="77" />
            <source>Vorel 2</source>
            <translation>Vorel 2</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="302" />
            <source>Des problèmes ont été rencontrés lors de la lecture du fichier 
</source>
            <translation>Problems were met while reading the file 
</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="306" />
            <source>Lecture impossible du fichier 

</source>
            <translation>The file could not be read 

</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="311" />
            <source>Erreur</source>
            <translation>Error</translation>
        </message>
        <message>
            <location filename="../road/stdroadprojectfiles.cpp" line="312" />
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>pas de chargement d&apos;indice %1</source>
            <translation>no load of index %1</translation>
        </message>
        <message>
            <source>le rayon de charge doit être positif (%1 m)</source>
            <translation>the load radius must be positive (%1 m)</translation>
        </message>
        <message>
            <source>la pression de contact doit être positive (%1 MPa)</source>
            <translation>the contact pressure must be positive (%1 MPa)</translation>
        </message>
        <message>
            <source>l&apos;entraxe du jumelage doit être positif ou nul (%1 m)</source>
            <translation>the twin spacing must be positive or zero (%1 m)</translation>
        </message>
        <message>
            <source>le noyau n&apos;a pas pu calculer cette structure</source>
            <translation>the kernel could not calculate this structure</translation>
        </message>
        <message>
            <source>pas de structure d&apos;indice %1</source>
            <translation>no structure of index %1</translation>
        </message>
        <message>
            <source>le projet ne serait pas relu tel qu&apos;il est</source>
            <translation>the project would not be read back as it is</translation>
        </message>
        <message>
            <source>un rayon %1, par pas de %2 m</source>
            <translation>a radius %1, in steps of %2 m</translation>
        </message>
        <message>
            <source>une pression %1, par pas de %2 MPa</source>
            <translation>a pressure %1, in steps of %2 MPa</translation>
        </message>
        <message>
            <source>un poids par roue %1, par pas de %2 MN</source>
            <translation>a wheel load %1, in steps of %2 MN</translation>
        </message>
        <message>
            <source>un poids par roue %1, par pas de %2 kN</source>
            <translation>a wheel load %1, in steps of %2 kN</translation>
        </message>
        <message>
            <source>un entraxe de %1 à %2 m, par pas de %3 m</source>
            <translation>a wheel spacing from %1 to %2 m, in steps of %3 m</translation>
        </message>
        <message>
            <source>l&apos;option de jumelage %1 n&apos;est pas une charge que le fichier décrit</source>
            <translation>the wheel option %1 is no load the file describes</translation>
        </message>
        <message>
            <source>le jumelage standard français ne s&apos;enregistre pas : le fichier ne sait en garder que les valeurs, qui se relisent comme un autre jumelage aux trois valeurs imposées, ce que la lecture refuse</source>
            <translation>the French standard twin wheels are not saved: the file can only keep their values, which read back as other twin wheels with all three values given, which reading refuses</translation>
        </message>
        <message>
            <source>%1 %2 n&apos;est pas %3</source>
            <translation>%1 %2 is not %3</translation>
        </message>
        <message>
            <source>l&apos;entraxe de %1 m n&apos;est pas %2</source>
            <translation>the wheel spacing of %1 m is not %2</translation>
        </message>
        <message>
            <source>la charge n&apos;est pas complète : deux valeurs non nulles parmi le rayon, la pression et le poids par roue doivent être données, et un entraxe pour un jumelage</source>
            <translation>the load is incomplete: two non-zero values among the radius, the pressure and the wheel load must be given, and a spacing for twin wheels</translation>
        </message>
        <message>
            <source>le fichier compte %1 lignes, une charge en compte au moins 14.</source>
            <translation>the file has %1 lines, a load has at least 14.</translation>
        </message>
        <message>
            <source>lignes 1 et 2 : « %1 » et « %2 » au lieu de « %3 » et « %4 ».</source>
            <translation>lines 1 and 2: “%1” and “%2” instead of “%3” and “%4”.</translation>
        </message>
        <message>
            <source>ligne 8 : « %1 » au lieu de trois indicateurs 0 ou 1 séparés par des tabulations.</source>
            <translation>line 8: “%1” instead of three flags 0 or 1 separated by tabs.</translation>
        </message>
        <message>
            <source>ligne 10 : « %1 » au lieu d&apos;un nombre de charges de 1 ou 2.</source>
            <translation>line 10: “%1” instead of a number of loads of 1 or 2.</translation>
        </message>
        <message>
            <source>ligne %1 : %2 champs au lieu de 5 (x, y, rayon, pression, poids par roue).</source>
            <translation>line %1: %2 fields instead of 5 (x, y, radius, pressure, wheel load).</translation>
        </message>
        <message>
            <source>ligne %1 : « %2 » : l&apos;entraxe est la somme des |y| des deux roues, %3.</source>
            <translation>line %1: “%2”: the spacing is the sum of the |y| of both wheels, %3.</translation>
        </message>
        <message>
            <source>ligne %1 : « %2 » n&apos;est pas %3.</source>
            <translation>line %1: “%2” is not %3.</translation>
        </message>
        <message>
            <source>la charge n&apos;est pas complète : deux valeurs non nulles parmi le rayon, la pression et le poids par roue doivent être données (ligne 8), et un entraxe pour un jumelage.</source>
            <translation>the load is incomplete: two non-zero values among the radius, the pressure and the wheel load must be given (line 8), and a spacing for twin wheels.</translation>
        </message>
        <message>
            <source>le fichier est vide</source>
            <translation>the file is empty</translation>
        </message>
        <message>
            <source>le fichier ne commence pas par l&apos;en-tête d&apos;un projet routier de la version 1.0</source>
            <translation>the file does not begin with the head of a road project of version 1.0</translation>
        </message>
        <message>
            <source>Couche %1%2 : %3</source>
            <translation>Layer %1%2: %3</translation>
        </message>
        <message>
            <source>le rayon</source>
            <translation>the radius</translation>
        </message>
        <message>
            <source>la pression</source>
            <translation>the pressure</translation>
        </message>
        <message>
            <source>le poids par roue</source>
            <translation>the wheel load</translation>
        </message>
        <message>
            <source>%1 (%2 %3) n&apos;est pas celui que donnent les deux valeurs données : la charge serait relue avec %4 %3</source>
            <translation>%1 (%2 %3) is not the one the two values given make: the load would be read back with %4 %3</translation>
        </message>
        <message>
            <source>les deux roues se chevaucheraient : l&apos;entraxe d (%1 m) doit être au moins égal au diamètre d&apos;une roue, 2 R = %2 m</source>
            <translation>the two wheels would overlap: the spacing d (%1 m) must be at least the diameter of a wheel, 2 R = %2 m</translation>
        </message>
        <message>
            <source>Nombre de charges :	</source>
            <translation>Number of loads:	</translation>
        </message>
        <message>
            <source>x	y	Rayon	Pression	Poids/Roue</source>
            <translation>x	y	Radius	Pressure	Weight/Wheel</translation>
        </message>
        <message>
            <source>Nombre de points d&apos;observations: 	</source>
            <translation>Number of observation points: 	</translation>
        </message>
        <message>
            <source>lignes 12 et 13 : %1.</source>
            <translation>lines 12 and 13: %1.</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Z</source>
            <translation>Z</translation>
        </message>
        <message>
            <source>X/Y</source>
            <translation>X/Y</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>J</source>
            <translation>J</translation>
        </message>
        <message>
            <source>infini</source>
            <translation>infinite</translation>
        </message>
        <message>
            <source>la valeur du trafic cumulé Pl est:</source>
            <translation>the cumulated traffic Pl is:</translation>
        </message>
        <message>
            <source>Moyenne Journalière annuelle (MJA)</source>
            <translation>Annual average daily traffic (AADT)</translation>
        </message>
        <message>
            <source>Durée de service(années)</source>
            <translation>Service life (years)</translation>
        </message>
        <message>
            <source>le Nombre de couche est :</source>
            <translation>the number of layers is:</translation>
        </message>
        <message>
            <source>couche</source>
            <translation>layer</translation>
        </message>
        <message>
            <source> ; </source>
            <translation>; </translation>
        </message>
        <message>
            <source>Structure gel, %1</source>
            <translation>Frost structure, %1</translation>
        </message>
        <message>
            <source>La bibliothèque de matériaux utilisateurs du projet a changé depuis son enregistrement ; le projet, modifié, prend ce qu&apos;elle donne maintenant, sauf les valeurs saisies :</source>
            <translation>The project&apos;s user material library changed since it was saved; the project, modified, takes what it now gives, but for the typed values:</translation>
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
        <name>StructureFileMessage</name>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="11" />
            <source>Erreur n°1. Impossible d'ouvrir le fichier sélectionné</source>
            <translation>Error no. 1. The selected file cannot be opened</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="13" />
            <source>Erreur n°2. Le format du fichier n'est pas reconnu ou il est incorrect pour une structure de dimensionnement routier</source>
            <translation>Error no. 2. The file format is not recognised or is not valid for a road design structure</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="15" />
            <source>Erreur n°12. Le nombre de couches n'est pas compris entre 1 et 18</source>
            <translation>Error no. 12. The number of layers is not between 1 and 18</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="17" />
            <source>Erreur n°13. Le nombre de champs trouvé (= {N}) pour lire les paramètres d'une couche est différent du nombre (= 5) de paramètres à lire ligne {P}
{Q}</source>
            <translation>Error no. 13. The number of fields found (= {N}) for the parameters of a layer differs from the number (= 5) of parameters to read, line {P}
{Q}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="20" />
            <source>Erreur n°14.0. Le champ n°1 (épaisseur) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 14.0. Field no. 1 (thickness) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="22" />
            <source>Erreur n°14.1. Le champ n°2 (module) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 14.1. Field no. 2 (modulus) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="23" />
            <source>Erreur n°14.2. Le champ n°3 (Nu) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 14.2. Field no. 3 (Nu) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="25" />
            <source>Erreur n°14.3. Le champ n°4 (interface) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 14.3. Field no. 4 (interface) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="27" />
            <source>Erreur n°15. Le nombre de variantes est incorrect (&lt; 0 ou &gt; 50) (ligne {N}, contenu : 
{P}</source>
            <translation>Error no. 15. The number of variants is incorrect (&lt; 0 or &gt; 50) (line {N}, content: 
{P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="30" />
            <source>Erreur n°16. Le code du type de variantes est incorrect (&lt; 0 ou &gt; 2) (ligne {N}, contenu : 
{P}</source>
            <translation>Error no. 16. The variant type code is incorrect (&lt; 0 or &gt; 2) (line {N}, content: 
{P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="32" />
            <source>Erreur n°17.0. Le nombre de champs ({N}) trouvé pour les variantes est différent du nombre de variantes-1 ({P})</source>
            <translation>Error no. 17.0. The number of fields ({N}) found for the variants differs from the number of variants - 1 ({P})</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="34" />
            <source>Erreur n°17.1. La valeur de la variante n°{N} de la couche n°{P} est incorrect (champ n°1 = variante n°1)</source>
            <translation>Error no. 17.1. The value of variant no. {N} of layer no. {P} is incorrect (field no. 1 = variant no. 1)</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="36" />
            <source>Erreur n°22. Le nombre de couches n'est pas compris entre 1 et 18</source>
            <translation>Error no. 22. The number of layers is not between 1 and 18</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="38" />
            <source>Erreur n°23. Le nombre de champs trouvé (= {N}) pour lire les paramètres d'une couche est différent du nombre (= 11) de paramètres à lire ligne {P}
{Q}</source>
            <translation>Error no. 23. The number of fields found (= {N}) for the parameters of a layer differs from the number (= 11) of parameters to read, line {P}
{Q}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="41" />
            <source>Erreur n°24.0. Le champ n°1 (épaisseur) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.0. Field no. 1 (thickness) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="43" />
            <source>Erreur n°24.2. Le champ n°3 (module) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.2. Field no. 3 (modulus) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="44" />
            <source>Erreur n°24.3. Le champ n°4 (Nu) de la couche {N} est invalide</source>
            <translation>Error no. 24.3. Field no. 4 (Nu) of layer {N} is invalid</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="46" />
            <source>Erreur n°24.6. Le champ n°7 (numéro de bibliothèque) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.6. Field no. 7 (library number) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="48" />
            <source>Erreur n°24.7. Le champ n°8 (index bdd mat) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.7. Field no. 8 (material database index) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="50" />
            <source>Erreur n°24.8. Le champ n°9 (température ) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.8. Field no. 9 (temperature) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="52" />
            <source>Erreur n°24.9. Le champ n°10 (frequence ) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.9. Field no. 10 (frequency) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="54" />
            <source>Erreur n°24.10. Le champs n°11 (interface) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.10. Field no. 11 (interface) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="56" />
            <source>Erreur n°25. Le nombre de variantes est incorrect (&lt; 0 ou &gt; 50) (ligne {N}, contenu 
: {P}</source>
            <translation>Error no. 25. The number of variants is incorrect (&lt; 0 or &gt; 50) (line {N}, content
: {P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="59" />
            <source>Erreur n°26. Le code du type de variantes est incorrect (&lt; 0 ou &gt; 2) (ligne {N}, contenu : 
{P}</source>
            <translation>Error no. 26. The variant type code is incorrect (&lt; 0 or &gt; 2) (line {N}, content: 
{P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="61" />
            <source>Erreur n°27.0. Le nombre de champs ({N}) trouvé pour les variantes est différent du nombre de variantes-1 ({P})</source>
            <translation>Error no. 27.0. The number of fields ({N}) found for the variants differs from the number of variants - 1 ({P})</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="63" />
            <source>Erreur n°27.1. La valeur de la variante n°{N} de la couche n°{P} est incorrect (champ n°1 = variante n°1)</source>
            <translation>Error no. 27.1. The value of variant no. {N} of layer no. {P} is incorrect (field no. 1 = variant no. 1)</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="66" />
            <source>Avertissement n°11. Le premier champ de la dernière couche ne contient pas la valeur "infini"</source>
            <translation>Warning no. 11. The first field of the last layer does not hold the value "infini"</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="68" />
            <source>Avertissement n°12. Le champ n°4 (interface) de la dernière couche ne contient pas la valeur "xxx"</source>
            <translation>Warning no. 12. Field no. 4 (interface) of the last layer does not hold the value "xxx"</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="71" />
            <source>Avertissement n°13. Aucune correspondance pour le matériau : {P} n'a été trouvée dans les bibliothèques chargées</source>
            <translation>Warning no. 13. No match for the material {P} was found in the loaded libraries</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="74" />
            <source>Avertissement n°14. Une correspondance pour le matériau : {P} a été trouvée parmi les bibliothèques chargées 
mais son module ne correspondait pas au module pour la norme standard à une température de 15°C et une fréquence de 10Hz</source>
            <translation>Warning no. 14. A match for the material {P} was found in the loaded libraries 
but its modulus did not match the standard modulus at a temperature of 15°C and a frequency of 10Hz</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="78" />
            <source>Avertissement n°21. Le premier champ de la dernière couche ne contient pas la valeur "infini"</source>
            <translation>Warning no. 21. The first field of the last layer does not hold the value "infini"</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="82" />
            <source>Avertissement n°22. Le nom et le code de la bibliothèque ne correspondent pas pour la couche{N}</source>
            <translation>Warning no. 22. The library name and code do not match for layer {N}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="84" />
            <source>Avertissement n°23.0. L'identifiant du materiau de la couche {N} n'existe pas pour cette bibliothèque
 Le type autre a été assigné à ce materiau</source>
            <translation>Warning no. 23.0. The material identifier of layer {N} does not exist in this library
 The type "other" was given to this material</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="87" />
            <source>Avertissement n°23.1. Le nom du matériau de la couche {N} ne correspond pas à son identifiant dans la bibliothèque de materiaux</source>
            <translation>Warning no. 23.1. The material name of layer {N} does not match its identifier in the material library</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="90" />
            <source>Avertissement n°24.4. Le champ n°5 (type mat ) de la couche {N} contient un type de matériau inconnu , ce matériau est donc passé en type autre</source>
            <translation>Warning no. 24.4. Field no. 5 (material type) of layer {N} holds an unknown material type; this material was given the type "other"</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="93" />
            <source>Avertissement n°25. Le nu du matériau de la couche {N} ne correspond pas à celui du matériau de la bibliothèque. 
 Ce dernier à donc été passé en type autre</source>
            <translation>Warning no. 25. The Nu of the material of layer {N} does not match that of the library material. 
 The layer was therefore given the type "other"</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="96" />
            <source>Avertissement n°26. Le module du matériau de la couche {N} ne correspond pas à celui du matériau de la bibliothèque. 
 Ce dernier à donc été passé en type autre</source>
            <translation>Warning no. 26. The modulus of the material of layer {N} does not match that of the library material. 
 The layer was therefore given the type "other"</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="99" />
            <source>Avertissement n°27. La bibliothèque : {P} n'est pas chargée.
 Le type autre a été assigné au matériau de la couche {N}</source>
            <translation>Warning no. 27. The library {P} is not loaded.
 The type "other" was given to the material of layer {N}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="102" />
            <source>Avertissement n°28. Le matériau "{P}" n'a pas été trouvé dans la bibliothèque "{Q}". Le type autre a été assigné au matériau de la couche {N}</source>
            <translation>Warning no. 28. The material "{P}" was not found in the library "{Q}". The type "other" was given to the material of layer {N}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="106" />
            <source>Erreur n°18. La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 18. The line holding the number and code of the variants is incorrect:
{P}</translation>
        </message>
        <message>
            <location filename="../model/structurefilemessage.cpp" line="108" />
            <source>Erreur n°28. La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 28. The line holding the number and code of the variants is incorrect:
{P}</translation>
        </message>
    </context>
    <context>
        <name>StructureTextReader</name>
        <message>
            <location filename="../model/structuretextreader.cpp" line="78" />
            <source>autre</source>
            <translation>other</translation>
        </message>
        <message>
            <source> (ligne %1 : « %2 » ; valeurs admises : %3)</source>
            <translation> (line %1: “%2”; values admitted: %3)</translation>
        </message>
        <message>
            <source>la couche %1 a pour %2 %3, hors des valeurs admises : %4</source>
            <translation>layer %1 has the %2 %3, outside the values admitted: %4</translation>
        </message>
        <message>
            <source>la couche %1 n&apos;a pas de matériau de sa bibliothèque : choisissez-le sur la page Structure</source>
            <translation>layer %1 has no material of its library: choose it on the Structure page</translation>
        </message>
        <message>
            <source>numéro de bibliothèque</source>
            <translation>library number</translation>
        </message>
        <message>
            <source>numéro de matériau</source>
            <translation>material number</translation>
        </message>
        <message>
            <source>interface</source>
            <translation>interface</translation>
        </message>
    </context>
    <context>
        <name>StructureSchema</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/StructureSchema.qml" line="24" />
            <source>Schéma de structure</source>
            <translation>Structure diagram</translation>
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
        <message>
            <source>sans matériau</source>
            <translation>no material</translation>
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
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="10" />
            <source>Dimensionnement routier</source>
            <translation>Road design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/newProject.qml" line="11" />
            <source>Fichiers (*.zmsp)</source>
            <translation>Files (*.zmsp)</translation>
        </message>
    </context>
    <context>
        <name>NewProjectForm</name>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="90" />
            <source>Nom du projet</source>
            <translation>Project name</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="101" />
            <source>Projet_</source>
            <translation>Project_</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="106" />
            <source>Auteur</source>
            <translation>Author</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="120" />
            <source>Descriptif</source>
            <translation>Description</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="142" />
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="164" />
            <source>Répertoire</source>
            <translation>Folder</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="186" />
            <source>Parcourir</source>
            <translation>Browse</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="190" />
            <source>Sauvegarde du fichier projet</source>
            <translation>Saving the project file</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="192" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/NewProjectForm.qml" line="206" />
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
            <location filename="../qml/ihm/common/BiblioMateriaux.qml" line="272" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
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
        <name>LibraryNoticeDialog</name>
        <message>
            <source>Bibliothèque de matériaux utilisateurs</source>
            <translation>User materials library</translation>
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
            <translation>HBM</translation>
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
            <source>Matériaux hydrauliques et bétons</source>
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
            <source>*: en millions de PL </source>
            <translation>*: in millions of HVs </translation>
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
        <name>FileChooserWidget</name>
        <message>
            <source>Enregistrer sous</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</source>
            <translation>The file %1 already exists. Do you want to replace it?</translation>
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
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="41" />
            <source>Valeur de 1/Kd pour les structures rigides</source>
            <translation>1/Kd value for rigid structures</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="41" />
            <source>Valeur de Sh</source>
            <translation>Sh value</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="14" />
            <source>Couche unique de béton sur couche de forme</source>
            <translation>Single concrete layer on capping layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/valAdm/HelpValues.qml" line="14" />
            <source>Couche base/fondation en GH, BM ou enrobé</source>
            <translation>Base/sub-base layer in GH, BM or asphalt</translation>
        </message>
    </context>
    <context>
        <name>MM_valAdmV2</name>
        <message>
            <source>aucun risque n&apos;est encore donné</source>
            <translation>no risk is given yet</translation>
        </message>
        <message>
            <source>%1 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur %2 est conservée.</source>
            <translation>%1: the risk (%) is a number from 0.82 to 99.18, the risks the method evaluates; the value %2 is kept.</translation>
        </message>
        <message>
            <source>%1 est hors de l&apos;intervalle [%2 ; %3] : la valeur %4 est conservée.</source>
            <translation>%1 is outside the range [%2; %3]: the value %4 is kept.</translation>
        </message>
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
        <name>BuiltInMaterialTable</name>
        <message>
            <source>Béton bitumineux</source>
            <translation>Asphalt concrete</translation>
        </message>
        <message>
            <source>Béton bitumineux drainant</source>
            <translation>Porous asphalt concrete</translation>
        </message>
        <message>
            <source>Béton bitumineux à module élevé</source>
            <translation>High-modulus asphalt concrete</translation>
        </message>
        <message>
            <source>Grave-bitume de classe 1</source>
            <translation>Bitumen-bound gravel, class 1</translation>
        </message>
        <message>
            <source>Grave-bitume de classe 2</source>
            <translation>Bitumen-bound gravel, class 2</translation>
        </message>
        <message>
            <source>Grave-bitume de classe 3</source>
            <translation>Bitumen-bound gravel, class 3</translation>
        </message>
        <message>
            <source>Grave-bitume de classe 4</source>
            <translation>Bitumen-bound gravel, class 4</translation>
        </message>
        <message>
            <source>Enrobé à module élevé de classe 1</source>
            <translation>High-modulus asphalt, class 1</translation>
        </message>
        <message>
            <source>Enrobé à module élevé de classe 2</source>
            <translation>High-modulus asphalt, class 2</translation>
        </message>
        <message>
            <source>Grave-ciment de classe T3</source>
            <translation>Cement-bound granular material, class T3</translation>
        </message>
        <message>
            <source>Grave-ciment de classe T4</source>
            <translation>Cement-bound granular material, class T4</translation>
        </message>
        <message>
            <source>Grave-cendres volantes silico-alumineuses-chaux</source>
            <translation>Granular material bound with siliceous fly ash and lime</translation>
        </message>
        <message>
            <source>Grave-laitier granulé</source>
            <translation>Granular material bound with granulated slag</translation>
        </message>
        <message>
            <source>Grave-laitier prébroyé</source>
            <translation>Granular material bound with pre-ground slag</translation>
        </message>
        <message>
            <source>Grave-laitier prébroyé et chaux</source>
            <translation>Granular material bound with pre-ground slag and lime</translation>
        </message>
        <message>
            <source>Grave liant routier</source>
            <translation>Granular material bound with road binder</translation>
        </message>
        <message>
            <source>Sable traité au ciment de classe 3</source>
            <translation>Cement-treated sand, class 3</translation>
        </message>
        <message>
            <source>Sable traité au ciment de classe 2</source>
            <translation>Cement-treated sand, class 2</translation>
        </message>
        <message>
            <source>Sable traité au ciment de classe 1</source>
            <translation>Cement-treated sand, class 1</translation>
        </message>
        <message>
            <source>Sable traité au laitier de classe 3</source>
            <translation>Slag-treated sand, class 3</translation>
        </message>
        <message>
            <source>Sable traité au laitier de classe 2</source>
            <translation>Slag-treated sand, class 2</translation>
        </message>
        <message>
            <source>Sable traité au laitier de classe 1</source>
            <translation>Slag-treated sand, class 1</translation>
        </message>
        <message>
            <source>Béton compacté</source>
            <translation>Roller-compacted concrete</translation>
        </message>
        <message>
            <source>Béton de ciment de classe 6</source>
            <translation>Cement concrete, class 6</translation>
        </message>
        <message>
            <source>Béton de ciment de classe 5</source>
            <translation>Cement concrete, class 5</translation>
        </message>
        <message>
            <source>Béton de ciment de classe 4</source>
            <translation>Cement concrete, class 4</translation>
        </message>
        <message>
            <source>Béton de ciment de classe 3</source>
            <translation>Cement concrete, class 3</translation>
        </message>
        <message>
            <source>Béton de ciment de classe 2</source>
            <translation>Cement concrete, class 2</translation>
        </message>
        <message>
            <source>Grave non traitée de catégorie 1</source>
            <translation>Unbound granular material, category 1</translation>
        </message>
        <message>
            <source>Grave non traitée de catégorie 2</source>
            <translation>Unbound granular material, category 2</translation>
        </message>
        <message>
            <source>Grave non traitée de catégorie 3</source>
            <translation>Unbound granular material, category 3</translation>
        </message>
        <message>
            <source>Grave non traitée gnt-be</source>
            <translation>Unbound granular material gnt-be</translation>
        </message>
        <message>
            <source>Grave non traitée de structure inverse</source>
            <translation>Unbound granular material for inverted structures</translation>
        </message>
        <message>
            <source>Plateforme de classe de portance pf1</source>
            <translation>Platform of bearing capacity class pf1</translation>
        </message>
        <message>
            <source>Plateforme de classe de portance pf2</source>
            <translation>Platform of bearing capacity class pf2</translation>
        </message>
        <message>
            <source>Plateforme de classe de portance pf2qs</source>
            <translation>Platform of bearing capacity class pf2qs</translation>
        </message>
        <message>
            <source>Plateforme de classe de portance pf3</source>
            <translation>Platform of bearing capacity class pf3</translation>
        </message>
        <message>
            <source>Plateforme de classe de portance pf4</source>
            <translation>Platform of bearing capacity class pf4</translation>
        </message>
        <message>
            <source>Enrobé bitumineux aéronautique bba de classe 1</source>
            <translation>Airfield asphalt concrete bba, class 1</translation>
        </message>
        <message>
            <source>Enrobé bitumineux aéronautique bba de classe 2</source>
            <translation>Airfield asphalt concrete bba, class 2</translation>
        </message>
        <message>
            <source>Enrobé bitumineux aéronautique bba semi-grenu classe 3</source>
            <translation>Airfield semi-coarse asphalt concrete bba class 3</translation>
        </message>
        <message>
            <source>Enrobé bitumineux bb semi-grenu classe1</source>
            <translation>Semi-coarse asphalt concrete bb class 1</translation>
        </message>
        <message>
            <source>Enrobé bitumineux bb semi-grenu classe2</source>
            <translation>Semi-coarse asphalt concrete bb class 2</translation>
        </message>
        <message>
            <source>Enrobé bitumineux bb semi-grenu classe3</source>
            <translation>Semi-coarse asphalt concrete bb class 3</translation>
        </message>
        <message>
            <source>Enrobé bitumineux bb à module élevé classe1</source>
            <translation>High-modulus asphalt concrete bb class 1</translation>
        </message>
        <message>
            <source>Enrobé bitumineux bb à module élevé classe2</source>
            <translation>High-modulus asphalt concrete bb class 2</translation>
        </message>
        <message>
            <source>Enrobé bitumineux bb à module élevé classe3</source>
            <translation>High-modulus asphalt concrete bb class 3</translation>
        </message>
        <message>
            <source>Béton bitumineux mince</source>
            <translation>Thin asphalt concrete</translation>
        </message>
        <message>
            <source>Béton bitumineux très mince</source>
            <translation>Very thin asphalt concrete</translation>
        </message>
        <message>
            <source>Enrobé bitumineux acr</source>
            <translation>Asphalt mix acr</translation>
        </message>
        <message>
            <source>Enrobé bitumineux grave-bitume classe2</source>
            <translation>Bitumen-bound gravel mix class 2</translation>
        </message>
        <message>
            <source>Enrobé bitumineux grave-bitume classe3</source>
            <translation>Bitumen-bound gravel mix class 3</translation>
        </message>
        <message>
            <source>Enrobé bitumineux grave-bitume classe4</source>
            <translation>Bitumen-bound gravel mix class 4</translation>
        </message>
        <message>
            <source>Enrobé bitumineux à module élevé classe1</source>
            <translation>High-modulus asphalt mix class 1</translation>
        </message>
        <message>
            <source>Enrobé bitumineux à module élevé classe2</source>
            <translation>High-modulus asphalt mix class 2</translation>
        </message>
        <message>
            <source>Grave ciment classe T3</source>
            <translation>Cement-bound granular material class T3</translation>
        </message>
        <message>
            <source>Grave ciment classe T4</source>
            <translation>Cement-bound granular material class T4</translation>
        </message>
        <message>
            <source>Grave liant hydraulique routier classe T3</source>
            <translation>Granular material bound with hydraulic road binder class T3</translation>
        </message>
        <message>
            <source>Grave cendres hydrauliques classe T3</source>
            <translation>Granular material bound with hydraulic fly ash class T3</translation>
        </message>
        <message>
            <source>Grave laitier granulé classe T2</source>
            <translation>Granular material bound with granulated slag class T2</translation>
        </message>
        <message>
            <source>Grave laitier prébroyé classe T2</source>
            <translation>Granular material bound with pre-ground slag class T2</translation>
        </message>
        <message>
            <source>Grave laitier prébroyé classe T3</source>
            <translation>Granular material bound with pre-ground slag class T3</translation>
        </message>
        <message>
            <source>Grave cendres volantes classe T3</source>
            <translation>Granular material bound with fly ash class T3</translation>
        </message>
        <message>
            <source>Béton compacté routier classe T5</source>
            <translation>Roller-compacted concrete class T5</translation>
        </message>
        <message>
            <source>Sable laitier classe T1</source>
            <translation>Slag-bound sand class T1</translation>
        </message>
        <message>
            <source>Sable laitier classe T2</source>
            <translation>Slag-bound sand class T2</translation>
        </message>
        <message>
            <source>Sable laitier classe T3</source>
            <translation>Slag-bound sand class T3</translation>
        </message>
        <message>
            <source>Sable pouzzolane chaux classe T1</source>
            <translation>Sand bound with pozzolana and lime class T1</translation>
        </message>
        <message>
            <source>Sable pouzzolane chaux classe T2</source>
            <translation>Sand bound with pozzolana and lime class T2</translation>
        </message>
        <message>
            <source>Sable pouzzolane chaux classe T3</source>
            <translation>Sand bound with pozzolana and lime class T3</translation>
        </message>
        <message>
            <source>Sable ciment classe T1</source>
            <translation>Cement-bound sand class T1</translation>
        </message>
        <message>
            <source>Sable ciment classe T2</source>
            <translation>Cement-bound sand class T2</translation>
        </message>
        <message>
            <source>Sable ciment classe T3</source>
            <translation>Cement-bound sand class T3</translation>
        </message>
        <message>
            <source>Sable cendres volantes classe T1</source>
            <translation>Sand bound with fly ash class T1</translation>
        </message>
        <message>
            <source>Sable cendres volantes classe T2</source>
            <translation>Sand bound with fly ash class T2</translation>
        </message>
        <message>
            <source>Sable cendres volantes classe T3</source>
            <translation>Sand bound with fly ash class T3</translation>
        </message>
        <message>
            <source>Sable liant hydraulique routier classe T1</source>
            <translation>Sand bound with hydraulic road binder class T1</translation>
        </message>
        <message>
            <source>Sable liant hydraulique routier classe T2</source>
            <translation>Sand bound with hydraulic road binder class T2</translation>
        </message>
        <message>
            <source>Sable liant hydraulique routier classe T3</source>
            <translation>Sand bound with hydraulic road binder class T3</translation>
        </message>
        <message>
            <source>Béton de ciment catégorie 6</source>
            <translation>Cement concrete category 6</translation>
        </message>
        <message>
            <source>Béton de ciment catégorie 5</source>
            <translation>Cement concrete category 5</translation>
        </message>
        <message>
            <source>Béton de ciment catégorie 4</source>
            <translation>Cement concrete category 4</translation>
        </message>
        <message>
            <source>Béton de ciment catégorie 3</source>
            <translation>Cement concrete category 3</translation>
        </message>
        <message>
            <source>Béton de ciment catégorie 2</source>
            <translation>Cement concrete category 2</translation>
        </message>
        <message>
            <source>Gnt de structure inverse</source>
            <translation>UGM for inverted structures</translation>
        </message>
        <message>
            <source>Plateforme classe de portance Pf1</source>
            <translation>Platform bearing capacity class Pf1</translation>
        </message>
        <message>
            <source>Plateforme classe de portance Pf2</source>
            <translation>Platform bearing capacity class Pf2</translation>
        </message>
        <message>
            <source>Plateforme classe de portance Pf2qs</source>
            <translation>Platform bearing capacity class Pf2qs</translation>
        </message>
        <message>
            <source>Plateforme classe de portance Pf3</source>
            <translation>Platform bearing capacity class Pf3</translation>
        </message>
        <message>
            <source>Plateforme classe de portance Pf4</source>
            <translation>Platform bearing capacity class Pf4</translation>
        </message>
        <message>
            <source>Enrobé bitumineux sma</source>
            <translation>Stone mastic asphalt sma</translation>
        </message>
        <message>
            <source>Grave liant hydraulique routier classe T4</source>
            <translation>Granular material bound with hydraulic road binder class T4</translation>
        </message>
        <message>
            <source>Grave laitier cendres volantes classe T3</source>
            <translation>Granular material bound with slag and fly ash class T3</translation>
        </message>
        <message>
            <source>Grave cendres volantes classe T4</source>
            <translation>Granular material bound with fly ash class T4</translation>
        </message>
        <message>
            <source>Grave pouzzolane chaux classe T2</source>
            <translation>Granular material bound with pozzolana and lime class T2</translation>
        </message>
        <message>
            <source>Béton compacté routier classe T4</source>
            <translation>Roller-compacted concrete class T4</translation>
        </message>
        <message>
            <source>Sable cendres volantes hydrauliques classe T1</source>
            <translation>Sand bound with hydraulic fly ash class T1</translation>
        </message>
        <message>
            <source>Sable laitier cendres volantes classe T2</source>
            <translation>Sand bound with slag and fly ash class T2</translation>
        </message>
        <message>
            <source>Sol fin T1 traité en place</source>
            <translation>Fine soil T1 treated in place</translation>
        </message>
        <message>
            <source>Sol fin T1 traité en centrale</source>
            <translation>Fine soil T1 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol fin T2 traité en place</source>
            <translation>Fine soil T2 treated in place</translation>
        </message>
        <message>
            <source>Sol fin T2 traité en centrale</source>
            <translation>Fine soil T2 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol fin T3 traité en place</source>
            <translation>Fine soil T3 treated in place</translation>
        </message>
        <message>
            <source>Sol fin T3 traité en centrale</source>
            <translation>Fine soil T3 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol sableux T1 traité en place</source>
            <translation>Sandy soil T1 treated in place</translation>
        </message>
        <message>
            <source>Sol sableux T1 traité en centrale</source>
            <translation>Sandy soil T1 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol sableux T2 traité en place</source>
            <translation>Sandy soil T2 treated in place</translation>
        </message>
        <message>
            <source>Sol sableux T2 traité en centrale</source>
            <translation>Sandy soil T2 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol sableux T3 traité en place</source>
            <translation>Sandy soil T3 treated in place</translation>
        </message>
        <message>
            <source>Sol sableux T3 traité en centrale</source>
            <translation>Sandy soil T3 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol sableux T4 traité en place</source>
            <translation>Sandy soil T4 treated in place</translation>
        </message>
        <message>
            <source>Sol sableux T4 traité en centrale</source>
            <translation>Sandy soil T4 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol graveleux T1 traité en place</source>
            <translation>Gravelly soil T1 treated in place</translation>
        </message>
        <message>
            <source>Sol graveleux T1 traité en centrale</source>
            <translation>Gravelly soil T1 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol graveleux T2 traité en place</source>
            <translation>Gravelly soil T2 treated in place</translation>
        </message>
        <message>
            <source>Sol graveleux T2 traité en centrale</source>
            <translation>Gravelly soil T2 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol graveleux T3 traité en place</source>
            <translation>Gravelly soil T3 treated in place</translation>
        </message>
        <message>
            <source>Sol graveleux T3 traité en centrale</source>
            <translation>Gravelly soil T3 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Sol graveleux T4 traité en place</source>
            <translation>Gravelly soil T4 treated in place</translation>
        </message>
        <message>
            <source>Sol graveleux T4 traité en centrale</source>
            <translation>Gravelly soil T4 treated in a mixing plant</translation>
        </message>
        <message>
            <source>Enrobé bitumineux aéronautique bba semi-grenu de classe 3</source>
            <translation>Airfield semi-coarse asphalt concrete bba, class 3</translation>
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
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="1" />
            <source>Ligne %1, colonne %2 : la case est vide alors que ce matériau en demande la valeur.</source>
            <translation>Line %1, column %2: the cell is empty where this material needs a value.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="1" />
            <source>Ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre entier.</source>
            <translation>Line %1, column %2: &quot;%3&quot; is not a whole number.</translation>
        </message>
        <message>
            <location filename="../road/materiallibrarybrowser.cpp" line="1" />
            <source>Ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre écrit avec un point décimal.</source>
            <translation>Line %1, column %2: &quot;%3&quot; is not a number written with a decimal point.</translation>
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
            <translation>NE(HV,CAM)</translation>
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
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="468" />
            <source>le champ reste vide</source>
            <translation>the field stays empty</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="469" />
            <source>la valeur %1 est conservée</source>
            <translation>the value %1 is kept</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="472" />
            <source>Une valeur est attendue : %1.</source>
            <translation>A value is expected: %1.</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="476" />
            <source>« %1 » n'est pas un nombre : %2.</source>
            <translation>“%1” is not a number: %2.</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="50" />
            <source>risque</source>
            <translation>risk</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="77" />
            <source>pente b</source>
            <translation>slope b</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="646" />
            <source>Couche %1 : valeur admissible non calculée, à renseigner : %2.</source>
            <translation>Layer %1: admissible value not calculated, to be given: %2.</translation>
        </message>
        <message>
            <location filename="../road/roadadmissibleform.cpp" line="1" />
            <source>Couche %1 : valeur admissible non calculée, la hauteur d'assise est nulle. Marquez les couches d'assise dans la colonne « Assise » de la page Structure.</source>
            <translation>Layer %1: admissible value not calculated, the base course height is zero. Mark the base course layers in the “Base course” column of the Structure page.</translation>
        </message>
        <message>
            <source>Couche %1 : valeur admissible non calculée, ces données ne donnent pas de valeur strictement positive.</source>
            <translation>Layer %1: admissible value not calculated, these data give no strictly positive value.</translation>
        </message>
        <message>
            <source>Aucune couche n&apos;est cochée : cochez dans le tableau les couches dont calculer la valeur admissible.</source>
            <translation>No layer is ticked: tick in the table the layers whose admissible value to calculate.</translation>
        </message>
        <message>
            <source>%1 : %2 ; aucun risque n&apos;est encore donné.</source>
            <translation>%1: %2; no risk is given yet.</translation>
        </message>
        <message>
            <source>%1 : %2 ; la valeur %3 est conservée.</source>
            <translation>%1: %2; the value %3 is kept.</translation>
        </message>
        <message>
            <source>%1, %2.</source>
            <translation>%1, %2.</translation>
        </message>
        <message>
            <source>Ks : un nombre strictement positif est attendu</source>
            <translation>Ks: a strictly positive number is expected</translation>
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
            <translation>Annual average daily traffic (AADT)</translation>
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
        <name>TEqNumberField</name>
        <message>
            <source>%1 : la valeur %2 est conservée.</source>
            <translation>%1: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqNumberField.qml" line="48" />
            <source>« %1 » n&apos;est pas un nombre : la valeur %2 est conservée.</source>
            <translation>“%1” is not a number: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqNumberField.qml" line="52" />
            <source>%1 est hors de l&apos;intervalle [%2 ; %3] : la valeur %4 est conservée.</source>
            <translation>%1 is outside the range [%2; %3]: the value %4 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqNumberField.qml" line="50" />
            <source>« %1 » n&apos;est pas un nombre entier : la valeur %2 est conservée.</source>
            <translation>&quot;%1&quot; is not a whole number: the value %2 is kept.</translation>
        </message>
        <message>
            <source>La valeur %1 est conservée.</source>
            <translation>The value %1 is kept.</translation>
        </message>
    </context>
    <context>
        <name>TEqMessage</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqMessage.qml" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>TEqSchema</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqSchema.qml" line="37" />
            <source>glissant</source>
            <translation>sliding</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqSchema.qml" line="37" />
            <source>collé</source>
            <translation>bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqSchema.qml" line="37" />
            <source>1/2 collé</source>
            <translation>semi-bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqSchema.qml" line="37" />
            <source>erreur</source>
            <translation>error</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqSchema.qml" line="51" />
            <source>Schéma de structure</source>
            <translation>Structure diagram</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqSchema.qml" line="103" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEqSchema.qml" line="142" />
            <source>Hauteur d&apos;assise</source>
            <translation>Base course height</translation>
        </message>
    </context>
    <context>
        <name>ThetaData</name>
        <message>
            <location filename="../teq/thetadata.cpp" line="88" />
            <source>Le fichier ne peut pas être ouvert.</source>
            <translation>The file cannot be opened.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="90" />
            <source>Le fichier dépasse %1 Mo : une année de profils horaires n&apos;en demande pas tant.</source>
            <translation>The file exceeds %1 MB: a year of hourly profiles needs less.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="105" />
            <source>La ligne %1 dépasse %2 caractères : ce n&apos;est pas une ligne de profil.</source>
            <translation>Line %1 exceeds %2 characters: it is not a profile line.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="119" />
            <source>Aucune ligne d&apos;en-tête ne contient « Date » : ce n&apos;est pas un fichier de profils de température.</source>
            <translation>No header line contains &quot;Date&quot;: this is not a temperature profile file.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="133" />
            <source>La ligne d&apos;en-tête (ligne %1) ne définit aucune profondeur (champs de la forme z=0.05).</source>
            <translation>The header line (line %1) defines no depth (fields such as z=0.05).</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="136" />
            <source>La ligne d&apos;en-tête définit %1 profondeurs ; un profil en compte au plus %2.</source>
            <translation>The header line defines %1 depths; a profile has at most %2.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="175" />
            <source>La lecture du fichier a échoué : %1</source>
            <translation>Reading the file failed: %1</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="178" />
            <source>Aucune ligne de données n&apos;a la forme attendue par « Importer 2 » : la date (année/mois/jour), l&apos;heure puis %1 températures, séparées par des blancs.</source>
            <translation>No data line has the form &quot;Import 2&quot; expects: the date (year/month/day), the time, then %1 temperatures, separated by blanks.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="178" />
            <source>Aucune ligne de données n&apos;a la forme attendue par « Importer 1 » : la date (jour/mois/année) et l&apos;heure, puis %1 températures, séparées par des tabulations.</source>
            <translation>No data line has the form &quot;Import 1&quot; expects: the date (day/month/year) and the time, then %1 temperatures, separated by tabs.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>1 ligne de données ignorée, ses valeurs n&apos;étant pas toutes des nombres : ligne %1</source>
            <translation>1 data line skipped, as not all its values are numbers: line %1</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>%1 lignes de données ignorées, leurs valeurs n&apos;étant pas toutes des nombres : lignes %2</source>
            <translation>%1 data lines skipped, as not all their values are numbers: lines %2</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>ligne %1 « %2 »</source>
            <translation>line %1 &quot;%2&quot;</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>leur date ou leur heure ne désignant aucune heure du calendrier (date aaaa/m/j, heure de 0 à 23)</source>
            <translation>as their date or hour names no hour of the calendar (date yyyy/m/d, hour from 0 to 23)</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>leur date ou leur heure ne désignant aucune heure du calendrier (date jj/mm/aaaa, heure de 0 à 23)</source>
            <translation>as their date or hour names no hour of the calendar (date dd/mm/yyyy, hour from 0 to 23)</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>%1 ligne(s) de données ignorée(s) dans « %2 », %3 : %4</source>
            <translation>%1 data line(s) skipped in &quot;%2&quot;, %3: %4</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Lignes écartées, %1 : %2.</source>
            <translation>Lines set aside, %1: %2.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Ligne %1 (en-tête) : la profondeur « %2 » n&apos;est pas un nombre écrit avec un point décimal.</source>
            <translation>Line %1 (header): the depth &quot;%2&quot; is not a number written with a decimal point.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Lignes écartées parce que leurs valeurs ne sont pas toutes des nombres (heure entière, températures avec un point décimal) : %1.</source>
            <translation>Lines set aside as not all their values are numbers (a whole hour, temperatures with a decimal point): %1.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Ligne %1 (en-tête) : une profondeur est vide (champs de la forme z=0.05).</source>
            <translation>Line %1 (header): a depth is empty (fields such as z=0.05).</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Ligne %1 (en-tête) : la profondeur « %2 » n&apos;est pas un nombre fini.</source>
            <translation>Line %1 (header): the depth &quot;%2&quot; is not a finite number.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Ligne %1 (en-tête) : la profondeur %2 m n&apos;est pas une profondeur sous la surface %3.</source>
            <translation>Line %1 (header): the depth %2 m is not a depth below the surface %3.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Ligne %1 (en-tête) : la profondeur %2 m est donnée deux fois (profondeurs %3 et %4) ; chaque colonne de températures a sa propre profondeur.</source>
            <translation>Line %1 (header): the depth %2 m is given twice (depths %3 and %4); each temperature column has a depth of its own.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Ligne %1 : la température « %2 » n&apos;est pas un nombre fini ; une température de chaussée va %3.</source>
            <translation>Line %1: the temperature &quot;%2&quot; is not a finite number; a pavement temperature goes %3.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Ligne %1 : %2 °C n&apos;est pas une température de chaussée, qui va %3.</source>
            <translation>Line %1: %2 °C is not a pavement temperature, which goes %3.</translation>
        </message>
        <message>
            <location filename="../teq/thetadata.cpp" line="1" />
            <source>Le fichier compte plus de %1 profils, ce qu&apos;une année bissextile de mesures tous les quarts d&apos;heure en donne.</source>
            <translation>The file holds more than %1 profiles, what a leap year of measurements every quarter of an hour gives.</translation>
        </message>
    </context>
    <context>
        <name>va_ext</name>
        <message>
            <source>donné par le matériau</source>
            <translation>given by the material</translation>
        </message>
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
            <source>Taux d'accroissement arithmétique </source>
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
            <translation>UGM and soils</translation>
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
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="401" />
            <source>Fréquence (Hz)</source>
            <translation>Frequency (Hz)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="410" />
            <source>θ_eq (°C)</source>
            <translation>θ_eq (°C)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="419" />
            <source>H_struct MB (m)</source>
            <translation>H_struct MB (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="429" />
            <source>PF réglage fin +/- 0.015 m</source>
            <translation>Platform fine grading +/- 0.015 m</translation>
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
            <source>Ks : E(MPa) sous-jacent 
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
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="44" />
            <source>CAM</source>
            <translation>CAM</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="55" />
            <source>Kd</source>
            <translation>Kd</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/va/va_ext.qml" line="55" />
            <source>Sh</source>
            <translation>Sh</translation>
        </message>
    </context>
    <context>
        <name>DRExp_win</name>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/DRExp_win.qml" line="48" />
            <source>Accueil</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/DRExp_win.qml" line="58" />
            <source>Mécanique Expert</source>
            <translation>Expert mechanics</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/DRExp_win.qml" line="89" />
            <source>Projet</source>
            <translation>Project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/DRExp_win.qml" line="96" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/DRExp_win.qml" line="96" />
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/DRExp_win.qml" line="96" />
            <source>Enregistrer sous</source>
            <translation>Save as</translation>
        </message>
    </context>
    <context>
        <name>ExpVariantsModel</name>
        <message>
            <source> : la valeur est conservée.</source>
            <translation>: the value is kept.</translation>
        </message>
        <message>
            <source>%1 : 3 décimales au plus ; la valeur est conservée.</source>
            <translation>%1: 3 decimals at most; the value is kept.</translation>
        </message>
        <message>
            <source>%1 est hors de l'intervalle [%2 ; %3] : la valeur est conservée.</source>
            <translation>%1 is outside the range [%2; %3]: the value is kept.</translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="276" />
            <source>libre</source>
            <translation>free</translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="282" />
            <source>Aucune</source>
            <translation>None</translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="289" />
            <source>Module</source>
            <translation>Modulus</translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="293" />
            <source>Epaisseur</source>
            <translation>Thickness</translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="308" />
            <source>avec n le numéro de variante (0 : référence)</source>
            <translation>with n the variant number (0: reference)</translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="311" />
            <source> de la couche </source>
            <translation> of layer </translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="312" />
            <source> de la couche n * k</source>
            <translation> of layer n * k</translation>
        </message>
        <message>
            <location filename="../expertise/expvariantsmodel.cpp" line="291" />
            <source>Température</source>
            <translation>Temperature</translation>
        </message>
    </context>
    <context>
        <name>ExpVehicleEditor</name>
        <message>
            <location filename="../expertise/expvehicleeditor.cpp" line="42" />
            <source>Véhicule </source>
            <translation>Vehicle </translation>
        </message>
    </context>
    <context>
        <name>FrostMaterialsModel</name>
        <message>
            <location filename="../expertise/frostmaterialsmodel.cpp" line="28" />
            <source>NFP98-086 2011</source>
            <translation>NFP98-086 2011</translation>
        </message>
        <message>
            <location filename="../expertise/frostmaterialsmodel.cpp" line="30" />
            <source>Catalogue 1998</source>
            <translation>Catalogue 1998</translation>
        </message>
        <message>
            <location filename="../expertise/frostmaterialsmodel.cpp" line="32" />
            <source>NFP98-086 2019</source>
            <translation>NFP98-086 2019</translation>
        </message>
    </context>
    <context>
        <name>FrostMaterialsWindow</name>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="14" />
            <source>Statut</source>
            <translation>Status</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="14" />
            <source>matériaux</source>
            <translation>Materials</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="14" />
            <source>ρ</source>
            <translation>ρ</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="14" />
            <source>W</source>
            <translation>W</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="14" />
            <source>λng</source>
            <translation>λnf</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="14" />
            <source>λg</source>
            <translation>λf</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="148" />
            <source>User</source>
            <translation>User</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="148" />
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="268" />
            <source>Bibliothèque : </source>
            <translation>Library: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="315" />
            <source>Bitumineux</source>
            <translation>Bituminous</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="315" />
            <source>Traités aux liants hydrauliques</source>
            <translation>Hydraulically bound</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="315" />
            <source>Béton</source>
            <translation>Concrete</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/FrostMaterialsWindow.qml" line="315" />
            <source>Gnt et sols</source>
            <translation>UGM and soils</translation>
        </message>
    </context>
    <context>
        <name>MMExp_variantes</name>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="33" />
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="43" />
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="542" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="77" />
            <source>Nombre de Calculs : </source>
            <translation>Number of calculations: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="98" />
            <source>Variable : </source>
            <translation>Variable: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="107" />
            <source>Epaisseur</source>
            <translation>Thickness</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="107" />
            <source>Module</source>
            <translation>Modulus</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="142" />
            <source>Couche</source>
            <translation>Layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="142" />
            <source>Epaisseur(m)</source>
            <translation>Thickness(m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="142" />
            <source>Module(MPa)</source>
            <translation>Modulus(MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="142" />
            <source>T (°C)</source>
            <translation>T (°C)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="142" />
            <source>variante</source>
            <translation>variant</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="289" />
            <source>Type de variation : </source>
            <translation>Variation type: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="299" />
            <source>Aucune</source>
            <translation>None</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="299" />
            <source>Libre manuelle</source>
            <translation>Free (manual)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="299" />
            <source>Arithmético-géométrique</source>
            <translation>Arithmetic-geometric</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="299" />
            <source>Proportionnel à une autre couche</source>
            <translation>Proportional to another layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="313" />
            <source>r1 : </source>
            <translation>r1: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="330" />
            <source>r2 : </source>
            <translation>r2: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="347" />
            <source>Décalage(d) :</source>
            <translation>Offset(d):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="392" />
            <source>n : </source>
            <translation>n: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="418" />
            <source>k : </source>
            <translation>k: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="465" />
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="493" />
            <source>Schéma de structure</source>
            <translation>Structure diagram</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="625" />
            <source>glissant</source>
            <translation>sliding</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="625" />
            <source>collé</source>
            <translation>bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="625" />
            <source>1/2 collé</source>
            <translation>semi-bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="625" />
            <source>erreur</source>
            <translation>error</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="107" />
            <source>Température</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="270" />
            <source>Définition des variations</source>
            <translation>Variation definition</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/variantes/MMExp_variantes.qml" line="366" />
            <source>Période(p) :</source>
            <translation>Period(p):</translation>
        </message>
    </context>
    <context>
        <name>MMExp_vehicule</name>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="30" />
            <source>Circulaire</source>
            <translation>Circular</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="30" />
            <source>Elliptique</source>
            <translation>Elliptical</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="30" />
            <source>Rectangulaire</source>
            <translation>Rectangular</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="222" />
            <source>Véhicule</source>
            <translation>Vehicle</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="233" />
            <source>Rechercher</source>
            <translation>Search</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="233" />
            <source>Renommer</source>
            <translation>Rename</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="319" />
            <source>Symétrie</source>
            <translation>Symmetry</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="331" />
            <source>Transversale (Y = 0)</source>
            <translation>Transverse (Y = 0)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="343" />
            <source>Longitudinale (X = 0)</source>
            <translation>Longitudinal (X = 0)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="374" />
            <source>Ajouter un jumelage</source>
            <translation>Add a twin wheel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="494" />
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="495" />
            <source>Êtes-vous sûr de vouloir supprimer le véhicule </source>
            <translation>Are you sure you want to delete the vehicle </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/MMExp_vehicule.qml" line="495" />
            <source> ?</source>
            <translation> ?</translation>
        </message>
    </context>
    <context>
        <name>VehicleLoadTable</name>
        <message>
            <source>Un véhicule porte une charge au moins : elle ne peut pas être supprimée.</source>
            <translation>A vehicle carries one load at least: it cannot be removed.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="91" />
            <source>x (m)</source>
            <translation>x (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="91" />
            <source>y (m)</source>
            <translation>y (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="91" />
            <source>Rx (m)</source>
            <translation>Rx (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="91" />
            <source>Ry (m)</source>
            <translation>Ry (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="91" />
            <source>alpha (°)</source>
            <translation>alpha (°)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="111" />
            <source>F (kN)</source>
            <translation>F (kN)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="122" />
            <source>Pression (MPa)</source>
            <translation>Pressure (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleLoadTable.qml" line="131" />
            <source>Forme</source>
            <translation>Shape</translation>
        </message>
    </context>
    <context>
        <name>VehicleRepeatPanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleRepeatPanel.qml" line="58" />
            <source>Nombre de charges supplémentaires suivant l'axe X =</source>
            <translation>Number of extra loads along the X axis =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleRepeatPanel.qml" line="76" />
            <source>Espacement suivant l'axe X=</source>
            <translation>Spacing along the X axis =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleRepeatPanel.qml" line="93" />
            <source>Nombre de charges supplémentaires suivant l'axe Y =</source>
            <translation>Number of extra loads along the Y axis =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleRepeatPanel.qml" line="111" />
            <source>Espacement suivant l'axe Y=</source>
            <translation>Spacing along the Y axis =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleRepeatPanel.qml" line="134" />
            <source>Trop de charges à ajouter en une fois.</source>
            <translation>Too many loads to add at once.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleRepeatPanel.qml" line="140" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleRepeatPanel.qml" line="147" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
    </context>
    <context>
        <name>VehicleTwinPanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="339" />
            <source>Trop de charges à ajouter en une fois.</source>
            <translation>Too many loads to add at once.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="345" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="352" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="75" />
            <source>Jumelage standard français</source>
            <translation>French standard twin wheel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="93" />
            <source>Forme : </source>
            <translation>Shape: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="112" />
            <source>Pression (MPa) =</source>
            <translation>Pressure (MPa) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="141" />
            <source>Poids/roue (kN) =</source>
            <translation>Weight/wheel (kN) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="165" />
            <source>x centre du jumelage =</source>
            <translation>x centre of the twin wheel =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="182" />
            <source>y centre du jumelage =</source>
            <translation>y centre of the twin wheel =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="199" />
            <source>Rayon R (m) =</source>
            <translation>Radius R (m) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="199" />
            <source>Rayon Rx (m) =</source>
            <translation>Radius Rx (m) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="218" />
            <source>Rayon Ry (m) =</source>
            <translation>Radius Ry (m) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="237" />
            <source>Entre-axe d (m) =</source>
            <translation>Wheel spacing d (m) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="257" />
            <source>Répétition linéaire</source>
            <translation>Linear repetition</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="263" />
            <source>Nombre de jumelages supplémentaires suivant l'axe X =</source>
            <translation>Number of extra twin wheels along the X axis =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="281" />
            <source>Espacement suivant l'axe X (m) =</source>
            <translation>Spacing along the X axis (m) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="298" />
            <source>Nombre de jumelages supplémentaires suivant l'axe Y =</source>
            <translation>Number of extra twin wheels along the Y axis =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleTwinPanel.qml" line="316" />
            <source>Espacement suivant l'axe Y (m) =</source>
            <translation>Spacing along the Y axis (m) =</translation>
        </message>
    </context>
    <context>
        <name>VehicleSidePanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleSidePanel.qml" line="53" />
            <source>Nb charges : </source>
            <translation>Loads: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleSidePanel.qml" line="59" />
            <source>Charge max : </source>
            <translation>Max load: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleSidePanel.qml" line="59" />
            <source>kN</source>
            <translation>kN</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleSidePanel.qml" line="82" />
            <source>Charge : </source>
            <translation>Load: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/vehicule/VehicleSidePanel.qml" line="103" />
            <source>Charge (kN) = </source>
            <translation>Load (kN) = </translation>
        </message>
    </context>
    <context>
        <name>MMExp_win</name>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/MMExp_win.qml" line="10" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/MMExp_win.qml" line="10" />
            <source>Définition des véhicules</source>
            <translation>Vehicle definition</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/MMExp_win.qml" line="10" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/MMExp_win.qml" line="10" />
            <source>Valeurs admissibles</source>
            <translation>Admissible values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/MMExp_win.qml" line="10" />
            <source>Paramètres de calcul</source>
            <translation>Calculation settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/MMExp_win.qml" line="10" />
            <source>Résultats</source>
            <translation>Results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MRExp/mech/MMExp_win.qml" line="10" />
            <source>Définition des variantes</source>
            <translation>Variant definition</translation>
        </message>
    </context>
    <context>
        <name>loadUserMatLib</name>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="63" />
            <source>Le projet contient de(s) matériau(x) non trouvé(s) dans la bibliothèque de matériaux utilisateurs.</source>
            <translation>The project contains material(s) not found in the user materials library.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="63" />
            <source>La bibliothèque de matériaux utilisateurs n'a pas été trouvée.</source>
            <translation>The user materials library was not found.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="73" />
            <source>Autre chemin</source>
            <translation>Other path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="79" />
            <source>Sélection d'un autre chemin</source>
            <translation>Choose another path</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="81" />
            <source>Fichiers (*.csv)</source>
            <translation>Files (*.csv)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="81" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="92" />
            <source>Continuer sans bibliothèque utilisateur</source>
            <translation>Continue without user library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/starter/loadUserMatLib.qml" line="102" />
            <source>Retour</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>AVMaterialChoice</name>
        <message>
            <location filename="../loads/avmaterialchoice.cpp" line="68" />
            <source>autre</source>
            <translation>other</translation>
        </message>
    </context>
    <context>
        <name>RC_charge</name>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="25" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="31" />
            <source>Vous ne pouvez sélectionner que 2 éléments !</source>
            <translation>You can select only 2 items!</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="43" />
            <source>Charge</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="44" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="44" />
            <source>Sauvegarder</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="44" />
            <source>Inclure dans
l'historique</source>
            <translation>Include in
the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="63" />
            <source>Charge de référence</source>
            <translation>Reference load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="73" />
            <source>Option</source>
            <translation>Option</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="81" />
            <source>Jumelage standard français</source>
            <translation>French standard twin wheel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="81" />
            <source>Autre jumelage</source>
            <translation>Other twin wheel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="81" />
            <source>FWD</source>
            <translation>FWD</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="105" />
            <source>rayon R (m) =</source>
            <translation>radius R (m) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="109" />
            <source>pression (MPa) =</source>
            <translation>pressure (MPa) =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_charge.qml" line="113" />
            <source>poids (kN) =</source>
            <translation>load (kN) =</translation>
        </message>
    </context>
    <context>
        <name>RC_mesure</name>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="53" />
            <source>chute </source>
            <translation>drop </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="100" />
            <source>Ouvrir fichier de mesure</source>
            <translation>Open measurement file</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="102" />
            <source>Fichiers (*.fwd)</source>
            <translation>Files (*.fwd)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="102" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="158" />
            <source>Mesures</source>
            <translation>Measurements</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="183" />
            <source>Bassin unique</source>
            <translation>Single basin</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="183" />
            <source>Itinéraire</source>
            <translation>Route</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="192" />
            <source>Sélectionner un nouveau fichier d'itinéraire</source>
            <translation>Select a new route file</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="205" />
            <source>Fichier :</source>
            <translation>File:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="220" />
            <source>Parcourir</source>
            <translation>Browse</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="226" />
            <source>Nombre de stations : </source>
            <translation>Number of stations: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="238" />
            <source>Nombre de bassins : </source>
            <translation>Number of basins: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="250" />
            <source>Rayon de la plaque (m) : </source>
            <translation>Plate radius (m): </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="264" />
            <source>Niveaux de charge moyens à importer : </source>
            <translation>Mean load levels to import: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="289" />
            <source>N° des chutes à importer : </source>
            <translation>Drop numbers to import: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="314" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="322" />
            <source>Importer mesures</source>
            <translation>Import measurements</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="335" />
            <source>Nombre de points de mesure</source>
            <translation>Number of measurement points</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="342" />
            <source>Déflexions normalisées</source>
            <translation>Normalised deflections</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="352" />
            <source>Déflexions moyennes calculées avec la force renseignée dans l'onglet </source>
            <translation>Mean deflections computed with the force entered in the tab </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="352" />
            <source>Charge</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="382" />
            <source>x</source>
            <translation>x</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="382" />
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="382" />
            <source>Déflexion</source>
            <translation>Deflection</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="382" />
            <source>Déf. moyenne</source>
            <translation>Mean defl.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="508" />
            <source>x (m)</source>
            <translation>x (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="509" />
            <source>Déflexion (µm)</source>
            <translation>Deflection (µm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="111" />
            <source>Station %1 (%2 m), %3 kN, chute %4</source>
            <translation>Station %1 (%2 m), %3 kN, drop %4</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="1" />
            <source>Le fichier a changé depuis qu&apos;il a été choisi : vérifiez les niveaux de charge et les chutes à importer, puis importez de nouveau.</source>
            <translation>The file has changed since it was chosen: check the load levels and the drops to import, then import again.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_mesure.qml" line="1" />
            <source>Le bassin choisi (station %1, chute %2) n&apos;est plus importé : le premier bassin est affiché.</source>
            <translation>The basin chosen (station %1, drop %2) is no longer imported: the first basin is shown.</translation>
        </message>
    </context>
    <context>
        <name>RC_result</name>
        <message>
            <source>%1 MPa est inférieur à %2 MPa, le module de la couche dans la combinaison affichée, à partir duquel se saisit un module maximal : la valeur %3 est conservée.</source>
            <translation>%1 MPa is below %2 MPa, the layer&apos;s modulus in the combination shown, from which a maximum modulus is typed: the value %3 is kept.</translation>
        </message>
        <message>
            <source>%1 MPa est supérieur à %2 MPa, le plus grand module maximal qui se saisit : la valeur %3 est conservée.</source>
            <translation>%1 MPa is above %2 MPa, the largest maximum modulus that can be typed: the value %3 is kept.</translation>
        </message>
        <message>
            <source>fixe</source>
            <translation>fixed</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="133" />
            <source>Couche </source>
            <translation>Layer </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="177" />
            <source>Résultats</source>
            <translation>Results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="188" />
            <source>Bassins de déflexion</source>
            <translation>Deflection basins</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="188" />
            <source>Graphe</source>
            <translation>Graph</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="203" />
            <source>Classer</source>
            <translation>Rank</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="203" />
            <source>Déclasser</source>
            <translation>Unrank</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="210" />
            <source>Historique</source>
            <translation>History</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="246" />
            <source>Combinaison</source>
            <translation>Combination</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="267" />
            <source>Module</source>
            <translation>Modulus</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="275" />
            <source>Module max.</source>
            <translation>Max. modulus</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="337" />
            <source>Supprimer</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="347" />
            <source>Ecart (somme simple)</source>
            <translation>Gap (plain sum)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="347" />
            <source>Ecart moyen</source>
            <translation>Mean gap</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="347" />
            <source>Ecart (somme des carrés)</source>
            <translation>Gap (sum of squares)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="347" />
            <source>Ecart moyen quadratique</source>
            <translation>Root-mean-square gap</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="377" />
            <source>Bassin de déflexion</source>
            <translation>Deflection basin</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="388" />
            <source>x (m)</source>
            <translation>x (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="389" />
            <source>Déflexion (µm)</source>
            <translation>Deflection (µm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="412" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="413" />
            <source>Module (MPa)</source>
            <translation>Modulus (MPa)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="443" />
            <source>Ecart (µm)</source>
            <translation>Gap (µm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="480" />
            <source>Optimisation</source>
            <translation>Optimisation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="524" />
            <source>Abaque</source>
            <translation>Chart</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="542" />
            <source>Calculer</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="557" />
            <source>Type :</source>
            <translation>Type:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="567" />
            <source>Par couche</source>
            <translation>Per layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="567" />
            <source>Multi-couches</source>
            <translation>Multi-layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="575" />
            <source>Optimisation de toutes les couches sélectionnées du sol vers le roulement</source>
            <translation>Optimisation of every selected layer from the subgrade up to the surface</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="575" />
            <source>Optimisation d'une couche sélectionnée</source>
            <translation>Optimisation of one selected layer</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="586" />
            <source>Modules maximaux</source>
            <translation>Maximum moduli</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="598" />
            <source>Conserver dernier calcul</source>
            <translation>Keep last calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="606" />
            <source>Optimiser</source>
            <translation>Optimise</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="56" />
            <source>Aucune couche à optimiser : cochez au moins une couche.</source>
            <translation>No layer to optimise: tick at least one layer.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="309" />
            <source>Aucune combinaison ne porte ce numéro.</source>
            <translation>No combination has this number.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="353" />
            <source>Rang %1 sur %2</source>
            <translation>Rank %1 of %2</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="1" />
            <source>Nombre de résultats enregistrés modifié : les résultats calculés avant sont retirés ; « Calculer » calcule la grille avec ce nombre.</source>
            <translation>Number of results kept changed: the results calculated before are taken away; &quot;Calculate&quot; calculates the grid with this number.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="1" />
            <source>La combinaison %1, objet du compte rendu de la dernière optimisation, a été supprimée.</source>
            <translation>Combination %1, which the report of the last optimisation is about, has been deleted.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="1" />
            <source>Le compte rendu de la dernière optimisation porte sur la combinaison %1.</source>
            <translation>The report of the last optimisation is about combination %1.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="1" />
            <source>Couches à optimiser ou modules maximaux modifiés : le compte rendu de la dernière optimisation est retiré.</source>
            <translation>Layers to optimise or maximum moduli changed: the report of the last optimisation is taken away.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="1" />
            <source>Aucune couche à optimiser : choisissez la couche à optimiser.</source>
            <translation>No layer to optimise: choose the layer to optimise.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_result.qml" line="1" />
            <source>L&apos;optimisation n&apos;a donné aucun résultat : la combinaison de départ ne peut être calculée.</source>
            <translation>The optimisation gave no result: the starting combination cannot be calculated.</translation>
        </message>
    </context>
    <context>
        <name>RC_settings</name>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="26" />
            <source>Méthode de calcul : </source>
            <translation>Calculation method: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="34" />
            <source>Newton-Raphson</source>
            <translation>Newton-Raphson</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="34" />
            <source>Calculs grille</source>
            <translation>Grid calculations</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="40" />
            <source>Résultats enregistrés : </source>
            <translation>Results saved: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="47" />
            <source>Tous</source>
            <translation>All</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="47" />
            <source>Partiel</source>
            <translation>Partial</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="55" />
            <source>Nb. de résultats enregistrés : </source>
            <translation>Number of results saved: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="79" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_settings.qml" line="86" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
    </context>
    <context>
        <name>RC_side</name>
        <message>
            <location filename="../qml/ihm/MRC/RC_side.qml" line="10" />
            <source>Nouvelle</source>
            <translation>New</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_side.qml" line="10" />
            <source>Ouvrir</source>
            <translation>Open</translation>
        </message>
    </context>
    <context>
        <name>RC_struct</name>
        <message>
            <source>18 couches au plus : aucune couche ne peut être ajoutée.</source>
            <translation>18 layers at most: no layer can be added.</translation>
        </message>
        <message>
            <source>2 couches au moins : aucune couche ne peut être supprimée.</source>
            <translation>2 layers at least: no layer can be removed.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="51" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="74" />
            <source>Titre</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="93" />
            <source>Nombre de couches</source>
            <translation>Number of layers</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="99" />
            <source>Substratum rigide</source>
            <translation>Rigid bedrock</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="120" />
            <source>Epaisseur</source>
            <translation>Thickness</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="120" />
            <source>Nu</source>
            <translation>Nu</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="120" />
            <source>E0</source>
            <translation>E0</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="120" />
            <source>ΔE</source>
            <translation>ΔE</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="120" />
            <source>Nb inc.</source>
            <translation>No. inc.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_struct.qml" line="176" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
    </context>
    <context>
        <name>RC_win</name>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="34" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="36" />
            <source>Charge</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="38" />
            <source>Mesures</source>
            <translation>Measurements</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="40" />
            <source>Résultats</source>
            <translation>Results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="61" />
            <source>Paramétrer</source>
            <translation>Settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="164" />
            <source>base</source>
            <translation>base</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="166" />
            <source>glissant</source>
            <translation>sliding</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="168" />
            <source>collé</source>
            <translation>bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="170" />
            <source>1/2 collé</source>
            <translation>semi-bonded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="172" />
            <source>erreur</source>
            <translation>error</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="308" />
            <source>Accueil</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="315" />
            <source>Rétro calculs</source>
            <translation>Back-calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="421" />
            <source>Projet</source>
            <translation>Project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MRC/RC_win.qml" line="425" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>CalculationNoteHandler</name>
        <message>
            <location filename="../road/roadnotedata.cpp" line="316" />
            <source>retirée</source>
            <translation>withdrawn</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="333" />
            <source>Couche %1 : valeur admissible retirée, ses données ont changé depuis son calcul (%2) ; elle n&apos;est pas calculée dans cette note.</source>
            <translation>Layer %1: admissible value withdrawn, its data changed since it was calculated (%2); it is not calculated in this note.</translation>
        </message>
        <message>
            <source>Valeur lue dans le fichier du projet</source>
            <translation>Value read from the project file</translation>
        </message>
        <message>
            <location filename="../road/roadcalculationnote.cpp" line="51" />
            <source>RÉSULTATS</source>
            <translation>RESULTS</translation>
        </message>
        <message>
            <location filename="../road/roadnotecurves.cpp" line="91" />
            <source>Glissant</source>
            <translation>Sliding</translation>
        </message>
        <message>
            <location filename="../road/roadnotecurves.cpp" line="93" />
            <source>Collé</source>
            <translation>Bonded</translation>
        </message>
        <message>
            <location filename="../road/roadnotecurves.cpp" line="95" />
            <source>1/2 collé</source>
            <translation>Semi-bonded</translation>
        </message>
        <message>
            <location filename="../road/roadnotecurves.cpp" line="108" />
            <source>Courbes 2D</source>
            <translation>2D curves</translation>
        </message>
        <message>
            <location filename="../road/roadnotecurves.cpp" line="167" />
            <source>Prof.
(m)</source>
            <translation>Depth
(m)</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="49" />
            <source>Epaisseur
(m)</source>
            <translation>Thickness
(m)</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="49" />
            <source>Module
(MPa)</source>
            <translation>Modulus
(MPa)</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="50" />
            <source>Nu
(-)</source>
            <translation>Nu
(-)</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="50" />
            <source>Bibliothèque</source>
            <translation>Library</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="51" />
            <source>Matériau</source>
            <translation>Material</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="51" />
            <source>Temp.
(°C)</source>
            <translation>Temp.
(°C)</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="52" />
            <source>Fréq.
(Hz)</source>
            <translation>Freq.
(Hz)</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="62" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="96" />
            <source>Inf.</source>
            <translation>Inf.</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="122" />
            <source>1/2 Collé</source>
            <translation>Semi-bonded</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="148" />
            <source>Chargement</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="159" />
            <source>Jumelage français standard</source>
            <translation>French standard twin wheel</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="163" />
            <source>Autre jumelage</source>
            <translation>Other twin wheel</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="167" />
            <source>Roue isolée</source>
            <translation>Single wheel</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="171" />
            <source>Charge non définie</source>
            <translation>Load not defined</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="181" />
            <source>Rayon (m) = </source>
            <translation>Radius (m) = </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="182" />
            <source>Pression (MPa) = </source>
            <translation>Pressure (MPa) = </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="184" />
            <source>Poids/roue (kN) = </source>
            <translation>Weight/wheel (kN) = </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="186" />
            <source>Entraxe (m) = </source>
            <translation>Wheel spacing (m) = </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="209" />
            <source>Trafic cumulé PL : </source>
            <translation>Cumulated HV traffic: </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="211" />
            <source>Moyenne journalière annuelle : </source>
            <translation>Annual average daily traffic: </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="213" />
            <source>Taux d'accroissement Arithmétique : </source>
            <translation>Arithmetic growth rate: </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="215" />
            <source>Taux d'accroissement Géométrique : </source>
            <translation>Geometric growth rate: </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="216" />
            <source>Durée de service : </source>
            <translation>Service life: </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="219" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="243" />
            <source>N° Couche</source>
            <translation>Layer no.</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="244" />
            <source>Critère</source>
            <translation>Criterion</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="244" />
            <source>Valeur calculée</source>
            <translation>Calculated value</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="280" />
            <source>Valeurs admissibles</source>
            <translation>Admissible values</translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="343" />
            <source>Couche </source>
            <translation>Layer </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="353" />
            <source>Risque: </source>
            <translation>Risk: </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="377" />
            <source>Coeff A: </source>
            <translation>Coeff A: </translation>
        </message>
        <message>
            <location filename="../road/roadnotedata.cpp" line="378" />
            <source>Pente b: </source>
            <translation>Slope b: </translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="48" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="116" />
            <source>Ép.
(m)</source>
            <translation>Th.
(m)</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="143" />
            <source>Mod.
(MPa)</source>
            <translation>Mod.
(MPa)</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="144" />
            <source>Zcalc
(m)</source>
            <translation>Zcalc
(m)</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="183" />
            <source>Valeurs de dimensionnement</source>
            <translation>Design values</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="240" />
            <source>centre de la roue</source>
            <translation>wheel centre</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="241" />
            <source>milieu de jumelage</source>
            <translation>between the twin wheels</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="247" />
            <source>Contraintes</source>
            <translation>Stresses</translation>
        </message>
        <message>
            <location filename="../road/roadnoteresults.cpp" line="248" />
            <source>Déformations</source>
            <translation>Strains</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Graphe Température aux interfaces et à la surface en fonction du temps</source>
            <translation>Graph of the temperature at the interfaces and at the surface versus time</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Graphe Profondeur de gel en fonction du temps</source>
            <translation>Graph of the frost depth versus time</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Graphe </source>
            <translation>Graph </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Courbe affichée</source>
            <translation>Curve shown</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Courbes affichées</source>
            <translation>Curves shown</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Couche</source>
            <translation>Layer</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Détermination de Qpf</source>
            <translation>Determination of Qpf</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>non calculable</source>
            <translation>not computable</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>non valide</source>
            <translation>not valid</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	La quantité de gel admissible Qpf n'est pas calculable avec les paramètres indiqués pour la plateforme et la chaussée (voir « Détermination de Qpf ») : l'indice de gel atmosphérique admissible Ia ne peut pas être déterminé.</source>
            <translation>	The admissible frost quantity Qpf cannot be computed with the parameters given for the platform and the pavement (see “Determination of Qpf”): the admissible atmospheric freezing index Ia cannot be determined.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Modélisation de la plateforme et calcul de Qpf</source>
            <translation>Platform model and calculation of Qpf</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>La modélisation décompose la plateforme en trois parties au plus, chacune ayant une
épaisseur de sol positive ou nulle, ordonnées du haut vers le bas ainsi :</source>
            <translation>The model splits the platform into at most three parts, each with a soil
thickness of zero or more, ordered from top to bottom as follows:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>- SGn : partie non gélive, associée à la quantité de gel Qng ;</source>
            <translation>- SGn: non frost-susceptible part, with the frost quantity Qng;</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>- SGp : partie peu gélive, associée à la quantité de gel Qg ;</source>
            <translation>- SGp: slightly frost-susceptible part, with the frost quantity Qg;</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>- SGt : partie très gélive, associée à la quantité de gel Qg.</source>
            <translation>- SGt: very frost-susceptible part, with the frost quantity Qg.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>
La quantité de gel Qpf est la somme des quantités de gel liées à la plateforme (Qng et Qg)
et à la structure de la chaussée (Qm).</source>
            <translation>
The frost quantity Qpf is the sum of the frost quantities of the platform (Qng and Qg)
and of the pavement structure (Qm).</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Choix de la configuration de la plateforme</source>
            <translation>Choice of the platform configuration</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Plateforme non gélive : type a, SGn</source>
            <translation>Non frost-susceptible platform: type a, SGn</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Dans le cas d'une plateforme non gélive, la vérification au gel-dégel n'est pas nécessaire.</source>
            <translation>For a non frost-susceptible platform, no freeze-thaw check is needed.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Plateforme peu gélive : type b, SGp</source>
            <translation>Slightly frost-susceptible platform: type b, SGp</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Plateforme très gélive : type b, SGt</source>
            <translation>Very frost-susceptible platform: type b, SGt</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Pente p de la droite obtenue à l'essai de gonflement au gel : </source>
            <translation>Slope p of the line of the frost-heave test: </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Quantité de gel Qg relative à un sol gélif</source>
            <translation>Frost quantity Qg of a frost-susceptible soil</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Résultat du calcul de la partie peu gélive :</source>
            <translation>Result for the slightly frost-susceptible part:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Résultat du calcul de la partie très gélive :</source>
            <translation>Result for the very frost-susceptible part:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Plateforme composée d'une partie non gélive sur une partie peu gélive :</source>
            <translation>Platform made of a non frost-susceptible part over a slightly susceptible part:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>type b, SGn / SGp</source>
            <translation>type b, SGn / SGp</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Plateforme composée d'une partie non gélive sur une partie très gélive :</source>
            <translation>Platform made of a non frost-susceptible part over a very susceptible part:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>type b, SGn / SGt</source>
            <translation>type b, SGn / SGt</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Plateforme composée d'une partie peu gélive sur une partie très gélive :</source>
            <translation>Platform made of a slightly frost-susceptible part over a very susceptible part:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>type c, SGp / SGt</source>
            <translation>type c, SGp / SGt</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Plateforme comportant de haut en bas une partie non gélive, une partie peu gélive</source>
            <translation>Platform made, from top to bottom, of a non frost-susceptible part, a slightly susceptible part</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>et une partie très gélive : type c, SGn / SGp / SGt</source>
            <translation>and a very susceptible part: type c, SGn / SGp / SGt</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Quantités de gel Qng et Qg des parties non gélive et gélive de la plateforme</source>
            <translation>Frost quantities Qng and Qg of the non-susceptible and susceptible parts of the platform</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Partie du sol</source>
            <translation>Soil part</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Paramètre</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Valeur</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Unité</source>
            <translation>Unit</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Pente p de la droite obtenue à l'essai de</source>
            <translation>Slope p of the line of the</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>gonflement au gel</source>
            <translation>frost-heave test</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Epaisseur Hn</source>
            <translation>Thickness Hn</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Classification des matériaux</source>
            <translation>Material classification</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>MTLH éventuellement associés à de la chaux</source>
            <translation>Hydraulic binder treatment, possibly with lime</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Oui</source>
            <translation>Yes</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Non</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>très gélive</source>
            <translation>very susceptible</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>non gélive</source>
            <translation>non-susceptible</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Protection thermique apportée An</source>
            <translation>Thermal protection An</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>peu gélive</source>
            <translation>slightly susceptible</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Epaisseur Hp</source>
            <translation>Thickness Hp</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Pente p de la droite obtenue à l'essai de gonflement au gel</source>
            <translation>Slope p of the line of the frost-heave test</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Protection thermique apportée Ap</source>
            <translation>Thermal protection Ap</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Valeur de Qng</source>
            <translation>Value of Qng</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Valeur de Qg</source>
            <translation>Value of Qg</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Pour plus de détails, voir les normes :</source>
            <translation>For details, see the standards:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>- NF P98-086 : Dimensionnement des chaussées neuves, vérification au gel / dégel,</source>
            <translation>- NF P98-086: design of new pavements, freeze / thaw check,</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>- NF P11-300 : Exécution des terrassements, classification des matériaux utilisables en construction routière.</source>
            <translation>- NF P11-300: earthworks, classification of materials for road construction.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Quantité de gel Qm liée à la structure de la chaussée</source>
            <translation>Frost quantity Qm of the pavement structure</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Type de chaussée</source>
            <translation>Pavement type</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Chaussée épaisse (matériaux liés &gt; 20 cm)</source>
            <translation>Thick pavement (bound materials &gt; 20 cm)</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Détermination de e</source>
            <translation>Determination of e</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Calcul automatique basé sur la couche et le critère sélectionnés</source>
            <translation>Computed from the chosen layer and criterion</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Couche sélectionnée</source>
            <translation>Chosen layer</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Critère sélectionné</source>
            <translation>Chosen criterion</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Valeur saisie par l'utilisateur</source>
            <translation>Value entered by the user</translation>
        </message>
        <message>
            <source>aucune</source>
            <translation>none</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Valeur de e</source>
            <translation>Value of e</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Chaussée peu épaisse (matériaux liés ≤ 20 cm)</source>
            <translation>Thin pavement (bound materials ≤ 20 cm)</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Quantité de gel totale Qpf</source>
            <translation>Total frost quantity Qpf</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>ACR</source>
            <translation>ACR</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Absolu (-)</source>
            <translation>Absolute (-)</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Autres paramètres</source>
            <translation>Other parameters</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Balayage
(m)</source>
            <translation>Wander
(m)</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Base de données avion : Nomek2020</source>
            <translation>Aircraft database: Nomek2020</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Coeff K : </source>
            <translation>Coeff K: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Constructeur</source>
            <translation>Manufacturer</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Contribution au dommage maximal avec balayage</source>
            <translation>Contribution to the maximum damage with wander</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Critères de calcul</source>
            <translation>Design criteria</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Dommage</source>
            <translation>Damage</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Durée de vie résiduelle : </source>
            <translation>Residual life: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Ensemble du trafic</source>
            <translation>Whole traffic</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Inférieur</source>
            <translation>Bottom</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Masse</source>
            <translation>Mass</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Modèle</source>
            <translation>Model</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Mouvements</source>
            <translation>Movements</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Mvts
cumulés</source>
            <translation>Cumulated
movements</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Mvts/années</source>
            <translation>Movements
per year</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Mvts/jour</source>
            <translation>Movements
per day</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Mvts/mois</source>
            <translation>Movements
per month</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Mvts/semaine</source>
            <translation>Movements
per week</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Nombre</source>
            <translation>Number</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>N° de la
Couche</source>
            <translation>Layer
no.</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>PCR : </source>
            <translation>PCR: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Pente b : </source>
            <translation>Slope b: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Plan</source>
            <translation>Plane</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Période de calcul : </source>
            <translation>Design period: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Relatif (%)</source>
            <translation>Relative (%)</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Risque : </source>
            <translation>Risk: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>RseR calculée : </source>
            <translation>Computed RseR: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>RseR saisie : </source>
            <translation>Entered RseR: </translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Résultats</source>
            <translation>Results</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Supérieur</source>
            <translation>Top</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Synthèse des résultats</source>
            <translation>Summary of results</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Ta
(%)</source>
            <translation>Growth
(%)</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Teta eq.
(°C)</source>
            <translation>Eq. temp.
(°C)</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Trafic
cumulé</source>
            <translation>Cumulated
traffic</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Unités</source>
            <translation>Units</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Valeur
(kg)</source>
            <translation>Value
(kg)</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>Vitesse
(km/h)</source>
            <translation>Speed
(km/h)</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>plan inférieur</source>
            <translation>bottom plane</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>plan supérieur</source>
            <translation>top plane</translation>
        </message>
        <message>
            <location filename="../airfield/airfieldnotesections.cpp" line="1" />
            <source>y (m)</source>
            <translation>y (m)</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Hors agglomération ou agglomération de moins de 100 000 habitants.</source>
            <translation>Outside towns or town of fewer than 100 000 inhabitants.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Agglomération comprenant entre 100 000 et 1 000 000 d'habitants.</source>
            <translation>Town of 100 000 to 1 000 000 inhabitants.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Agglomération de plus de 1 000 000 d'habitants.</source>
            <translation>Town of more than 1 000 000 inhabitants.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Il n'y a pas de partie non gélive :</source>
            <translation>There is no non frost-susceptible part:</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Caractéristiques calculées :
</source>
            <translation>Calculated values:
</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	- Quantité de gel admissible au niveau de la plateforme : Qpf = </source>
            <translation>	- Admissible frost quantity at the platform level: Qpf = </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	- Temps = </source>
            <translation>	- Time = </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	- Profondeur de gel : Zgel = </source>
            <translation>	- Frost depth: Zfrost = </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	- Indice de gel atmosphérique admissible : Ia = </source>
            <translation>	- Admissible atmospheric freezing index: Ia = </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Référence choisie :
	- Valeur de l'indice de gel de référence Ir = </source>
            <translation>Chosen reference:
	- Reference freezing index Ir = </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> °C.j
	- Station météorologique correspondante : </source>
            <translation> °C.d
	- Corresponding weather station: </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>

Pour que la vérification au gel-dégel soit satisfaite, il faut que la valeur de l’indice de gel atmosphérique admissible Ia soit supérieure ou égale à celle de l’indice de gel Ir choisie.

</source>
            <translation>

The freeze-thaw verification is met when the admissible atmospheric freezing index Ia is at least the chosen freezing index Ir.

</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>

En conséquence, la vérification est inutile dans ce cas : pour ce qui concerne le gel-dégel, la structure est automatiquement validée.</source>
            <translation>

The verification is therefore not needed in this case: as regards freeze-thaw, the structure is accepted.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Caractéristique calculée :
</source>
            <translation>Calculated value:
</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Aucune

</source>
            <translation>None

</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>

La configuration choisie correspond à une plateforme non gélive ; le gel et le dégel ne risquent pas de provoquer de défaut sensible de portance pour l'ensemble du sol et de la structure.</source>
            <translation>

The chosen configuration is a platform that is not frost-susceptible; freezing and thawing are not likely to cause a significant loss of bearing capacity of the soil and the structure.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> °C.j

Vérification satisfaite.
La capacité de l'ensemble du sol et de la structure à résister aux cycles de gel-dégel est vérifiée dans la limite des hypothèses émises.</source>
            <translation> °C.d

Verification met.
The capacity of the soil and the structure to withstand freeze-thaw cycles is verified within the assumptions made.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>

La référence choisie correspond à un endroit où il ne gèle pratiquement pas ; le gel et le dégel ne risquent pas de provoquer de défaut sensible de portance pour l'ensemble du sol et de la structure.</source>
            <translation>

The chosen reference is a place where it hardly freezes; freezing and thawing are not likely to cause a significant loss of bearing capacity of the soil and the structure.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> °C.j

Vérification rejetée.
La capacité de l'ensemble du sol et de la structure à résister aux cycles de gel-dégel n'est pas vérifiée vis-à-vis des hypothèses émises.</source>
            <translation> °C.d

Verification not met.
The capacity of the soil and the structure to withstand freeze-thaw cycles is not verified under the assumptions made.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	Le traitement implémenté ne permet pas de calculer l'indice de gel Ia avec les paramètres indiqués pour le sol, la structure et les conditions météorologiques.</source>
            <translation>	The freezing index Ia cannot be calculated with the parameters given for the soil, the structure and the weather conditions.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>

Dans ce cas, il est impossible de conclure la vérification avec les hypothèses émises.</source>
            <translation>

In this case the verification cannot be concluded under the assumptions made.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Ep
(m)</source>
            <translation>Th.
(m)</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Sommet de la plateforme Zpf</source>
            <translation>Top of the platform Zpf</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Modèle de température</source>
            <translation>Temperature model</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Hypothèses spéciales</source>
            <translation>Special assumptions</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Températures : Modèle Mirt-Dolve</source>
            <translation>Temperatures: Mirt-Dolve model</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Conditions météorologiques</source>
            <translation>Weather conditions</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Paramètres de calcul de l'indice de gel admissible Ia</source>
            <translation>Parameters of the admissible freezing index Ia</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Choix de l'indice de gel de référence Ir</source>
            <translation>Choice of the reference freezing index Ir</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Hiver de type rigoureux non exceptionnel</source>
            <translation>Severe, not exceptional winter</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Hiver de type exceptionnel</source>
            <translation>Exceptional winter</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>Station : </source>
            <translation>Station: </translation>
        </message>
        <message>
            <source>Rapport de calcul</source>
            <translation>Calculation report</translation>
        </message>
        <message>
            <source>Vérification mécanique</source>
            <translation>Mechanical verification</translation>
        </message>
        <message>
            <source>Vérification au gel</source>
            <translation>Frost verification</translation>
        </message>
        <message>
            <source>Auteur : </source>
            <translation>Author: </translation>
        </message>
        <message>
            <source>Édité le : </source>
            <translation>Issued on: </translation>
        </message>
        <message>
            <source> à </source>
            <translation> at </translation>
        </message>
        <message>
            <source>Description de l&apos;étude : 
</source>
            <translation>Description of the study: 
</translation>
        </message>
        <message>
            <source>Avertissement : 
</source>
            <translation>Warning: 
</translation>
        </message>
        <message>
            <source>Date : </source>
            <translation>Date: </translation>
        </message>
        <message>
            <source>Heure : </source>
            <translation>Time: </translation>
        </message>
        <message>
            <source>Rapport généré par le logiciel Vorel-Mirt 2.0.8 Module Aéronautique. Calcul réalisé selon la méthode rationnelle de dimensionnement des chaussées aéronautiques souples développée par le Palurane (Palu).</source>
            <translation>Report generated by the Vorel-Mirt 2.0.8 software, Airfield module. Calculation made by the rational design method for flexible airfield pavements developed by the Palurane (Palu).</translation>
        </message>
        <message>
            <source>Attention!!</source>
            <translation>Warning!</translation>
        </message>
        <message>
            <source>Dommage supérieur à 1 pour au moins une couche. Le dimensionnement n’est pas conforme au guide technique </source>
            <translation>Damage greater than 1 in at least one layer. The design does not comply with the technical guide </translation>
        </message>
        <message>
            <source>Méthode rationnelle de dimensionnement des chaussées aéronautiques souples</source>
            <translation>Rational design method for flexible airfield pavements</translation>
        </message>
        <message>
            <source>Ce projet utilise des matériaux saisis par l&apos;utilisateur.
</source>
            <translation>This project uses materials entered by the user.
</translation>
        </message>
        <message>
            <source>Cette structure utilise des matériaux saisis par l&apos;utilisateur.
</source>
            <translation>This structure uses materials entered by the user.
</translation>
        </message>
        <message>
            <source>Rapport généré par le logiciel Vorel-Mirt 2.0.8 Module ACR/PCR. Calcul réalisé selon la méthode rationnelle de dimensionnement des chaussées aéronautiques souples développée par le Palurane (Palu).</source>
            <translation>Report generated by the Vorel-Mirt 2.0.8 software, ACR/PCR module. Calculation made by the rational design method for flexible airfield pavements developed by the Palurane (Palu).</translation>
        </message>
        <message>
            <source>Rapport généré par le logiciel Vorel-Mirt 2.0</source>
            <translation>Report generated by the Vorel-Mirt 2.0 software</translation>
        </message>
        <message>
            <source>Rapport généré par le logiciel Vorel-Mirt </source>
            <translation>Report generated by the Vorel-Mirt software </translation>
        </message>
        <message>
            <source>Conclusion</source>
            <translation>Conclusion</translation>
        </message>
        <message>
            <source> °C.j</source>
            <translation> °C.d</translation>
        </message>
        <message>
            <source>(°C.j)^(1/2)</source>
            <translation>(°C.d)^(1/2)</translation>
        </message>
        <message>
            <source>(°C.j)^(1/2).m^-1</source>
            <translation>(°C.d)^(1/2).m^-1</translation>
        </message>
        <message>
            <source> j</source>
            <translation> d</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>les courbes simulées s&apos;arrêtent à Qpf = </source>
            <translation>the simulated curves end at Qpf = </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> au bout de </source>
            <translation> after </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> j, où Ia vaut </source>
            <translation> d, where Ia is </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	- Cette quantité dépasse les courbes simulées : </source>
            <translation>	- This quantity lies beyond the simulated curves: </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	- Indice de gel atmosphérique admissible : </source>
            <translation>	- Admissible atmospheric freezing index: </translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> (Ia croît avec Qpf le long de la simulation)</source>
            <translation> (Ia grows with Qpf along the simulation)</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> °C.j

Vérification satisfaite a fortiori.
La capacité de l&apos;ensemble du sol et de la structure à résister aux cycles de gel-dégel est vérifiée dans la limite des hypothèses émises.</source>
            <translation> °C.d

Verification met a fortiori.
The capacity of the soil and the structure to withstand freeze-thaw cycles is verified within the assumptions made.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source>	La quantité de gel admissible Qpf = %1 dépasse les courbes simulées : %2. L&apos;indice de gel atmosphérique admissible Ia n&apos;est pas connu à cette quantité</source>
            <translation>	The admissible frost quantity Qpf = %1 lies beyond the simulated curves: %2. The admissible atmospheric freezing index Ia is not known at this quantity</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> et ne peut pas être borné, Ia ne croissant pas avec Qpf le long de la simulation.</source>
            <translation> and cannot be bounded, as Ia does not grow with Qpf along the simulation.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" />
            <source> ; on sait seulement que %1, ce qui ne suffit pas face à Ir.</source>
            <translation>; it is only known that %1, which is not enough against Ir.</translation>
        </message>
        <message>
            <location filename="../report/frostnotesections.cpp" line="1" />
            <source>Hypothèses spéciales : Ia = (Is / A + B) / Ki avec A = %1 et B = %2</source>
            <translation>Special assumptions: Ia = (Is / A + B) / Ki with A = %1 and B = %2</translation>
        </message>
    </context>
    <context>
        <name>StructureDB</name>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="13" />
            <source>fiche 1 gb2/gb2</source>
            <translation>sheet 1 gb2/gb2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="14" />
            <source>fiche 2 gb3/gb3</source>
            <translation>sheet 2 gb3/gb3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="15" />
            <source>fiche 3 eme2/eme2</source>
            <translation>sheet 3 eme2/eme2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="16" />
            <source>fiche 4 gc3/gc3</source>
            <translation>sheet 4 gc3/gc3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="17" />
            <source>fiche 5 gc4/gc4</source>
            <translation>sheet 5 gc4/gc4</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="18" />
            <source>fiche 6 gc3/sc3</source>
            <translation>sheet 6 gc3/sc3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="19" />
            <source>fiche 7 glp/sl3</source>
            <translation>sheet 7 glp/sl3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="20" />
            <source>fiche 8 glp/glp</source>
            <translation>sheet 8 glp/glp</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="21" />
            <source>fiche 9 glg/glg</source>
            <translation>sheet 9 glg/glg</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="22" />
            <source>fiche 10 gcv/gcv</source>
            <translation>sheet 10 gcv/gcv</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="23" />
            <source>fiche 11 sc3</source>
            <translation>sheet 11 sc3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="24" />
            <source>fiche 12 sl3</source>
            <translation>sheet 12 sl3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="25" />
            <source>fiche 13 gc3/sc2</source>
            <translation>sheet 13 gc3/sc2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="26" />
            <source>fiche 14 glp/sl2</source>
            <translation>sheet 14 glp/sl2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="27" />
            <source>fiche 15 gb3/gc3</source>
            <translation>sheet 15 gb3/gc3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="28" />
            <source>fiche 16 gb3/glp</source>
            <translation>sheet 16 gb3/glp</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="29" />
            <source>fiche 17 gb3/sc3</source>
            <translation>sheet 17 gb3/sc3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="30" />
            <source>fiche 18 gb3/sl3</source>
            <translation>sheet 18 gb3/sl3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="31" />
            <source>fiche 19 bac/bc2</source>
            <translation>sheet 19 bac/bc2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="32" />
            <source>fiche 20 bc5g/bc2</source>
            <translation>sheet 20 bc5g/bc2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="33" />
            <source>fiche 21 bac/bbsg</source>
            <translation>sheet 21 bac/bbsg</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="34" />
            <source>fiche 22 bc5/bc2</source>
            <translation>sheet 22 bc5/bc2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="35" />
            <source>fiche 23 bc5/gc3</source>
            <translation>sheet 23 bc5/gc3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="36" />
            <source>fiche 24 dalle/cd</source>
            <translation>sheet 24 dalle/cd</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="37" />
            <source>fiche 25 gb3/gnt/CdF-mtlh</source>
            <translation>sheet 25 gb3/gnt/CdF-mtlh</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="38" />
            <source>experimental bac/gb3</source>
            <translation>experimental bac/gb3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="43" />
            <source>fiche 26 gb3/gnt</source>
            <translation>sheet 26 gb3/gnt</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="44" />
            <source>fiche 27 gnt/gnt</source>
            <translation>sheet 27 gnt/gnt</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="51" />
            <source>tc1-30: NPL &lt; 0.5</source>
            <translation>tc1-30: NPL &lt; 0.5</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="52" />
            <source>tc2-30: 0.5 &lt; NPL &lt; 1</source>
            <translation>tc2-30: 0.5 &lt; NPL &lt; 1</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="53" />
            <source>tc3-30: 1 &lt; NPL &lt; 3</source>
            <translation>tc3-30: 1 &lt; NPL &lt; 3</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="54" />
            <source>tc4-30: 3 &lt; NPL &lt; 6</source>
            <translation>tc4-30: 3 &lt; NPL &lt; 6</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="55" />
            <source>tc5-30: 6 &lt; NPL &lt; 14</source>
            <translation>tc5-30: 6 &lt; NPL &lt; 14</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="56" />
            <source>tc6-30: 14 &lt; NPL &lt; 38</source>
            <translation>tc6-30: 14 &lt; NPL &lt; 38</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="57" />
            <source>tc7-30: 38 &lt; NPL &lt; 94</source>
            <translation>tc7-30: 38 &lt; NPL &lt; 94</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="58" />
            <source>tc8-30: 94 &lt; NPL</source>
            <translation>tc8-30: 94 &lt; NPL</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="61" />
            <source>tc1-20: NPL &lt; 0.2</source>
            <translation>tc1-20: NPL &lt; 0.2</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="62" />
            <source>tc2-20: 0.2 &lt; NPL &lt; 0.5</source>
            <translation>tc2-20: 0.2 &lt; NPL &lt; 0.5</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="63" />
            <source>tc3-20: 0.5 &lt; NPL &lt; 1.5</source>
            <translation>tc3-20: 0.5 &lt; NPL &lt; 1.5</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="64" />
            <source>tc4-20: 1.5 &lt; NPL &lt; 2.5</source>
            <translation>tc4-20: 1.5 &lt; NPL &lt; 2.5</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="65" />
            <source>tc5-20: 2.5 &lt; NPL &lt; 6.5</source>
            <translation>tc5-20: 2.5 &lt; NPL &lt; 6.5</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="66" />
            <source>tc6-20: 6.5 &lt; NPL &lt; 17.5</source>
            <translation>tc6-20: 6.5 &lt; NPL &lt; 17.5</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="67" />
            <source>tc7-20: 17.5 &lt; NPL &lt; 43.5</source>
            <translation>tc7-20: 17.5 &lt; NPL &lt; 43.5</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="68" />
            <source>tc8-20: 43.5 &lt; NPL</source>
            <translation>tc8-20: 43.5 &lt; NPL</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="123" />
            <source>couche de surface</source>
            <translation>surface course</translation>
        </message>
        <message>
            <location filename="../catalogue/structuredb.cpp" line="206" />
            <source>Erreur</source>
            <translation>Error</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="14" />
            <source>
- 2,5bbtm/4bbm
- 4bbdr/4bbm</source>
            <translation>
- 2.5bbtm/4bbm
- 4bbdr/4bbm</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="15" />
            <source>
- 2,5bbtm/6bbsg ou 2,5bbtm/6bbme
- 4bbdr/6bbsg ou 4bbdr/6bbme
- 4bbma/4bbm</source>
            <translation>
- 2.5bbtm/6bbsg or 2.5bbtm/6bbme
- 4bbdr/6bbsg or 4bbdr/6bbme
- 4bbma/4bbm</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="16" />
            <source>
- 2,5bbtm
- 4bbdr</source>
            <translation>
- 2.5bbtm
- 4bbdr</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="17" />
            <source>
- 2,5bbtm/8bbsg ou 2,5bbtm/8bbme
- 4bbdr/8bbsg ou 4bbdr/8bbme
- 4bbma/6bbsg</source>
            <translation>
- 2.5bbtm/8bbsg or 2.5bbtm/8bbme
- 4bbdr/8bbsg or 4bbdr/8bbme
- 4bbma/6bbsg</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="18" />
            <source>
- 2,5bbtm/6+6bbsg ou 2,5bbtm/6+6bbme
- 4bbdr/6+6bbsg ou 4bbdr/6+6bbme</source>
            <translation>
- 2.5bbtm/6+6bbsg or 2.5bbtm/6+6bbme
- 4bbdr/6+6bbsg or 4bbdr/6+6bbme</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="20" />
            <source>
- 2,5bbtm/enduit es</source>
            <translation>
- 2.5bbtm/surface dressing</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="21" />
            <source>
- 2,5bbtm/4bbm
- 4bbdr/4bbm
- 6bbsg ou 6bbme</source>
            <translation>
- 2.5bbtm/4bbm
- 4bbdr/4bbm
- 6bbsg or 6bbme</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="22" />
            <source>
- 2,5bbtm/6bbsg ou 2,5bbtm/6bbme
- 4bbdr/6bbsg ou 4bbdr/6bbme
- 4bbma/4bbm
- 8bbsg ou 8bbme si trafic&lt;tc6</source>
            <translation>
- 2.5bbtm/6bbsg or 2.5bbtm/6bbme
- 4bbdr/6bbsg or 4bbdr/6bbme
- 4bbma/4bbm
- 8bbsg or 8bbme if traffic&lt;tc6</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="23" />
            <source>
- 4bbm</source>
            <translation>
- 4bbm</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="24" />
            <source>
- 2,5bbtm/6bbsg ou 2,5bbtm/6bbme
- 4bbdr/6bbsg ou 4bbdr/6bbme
- 4bbma/4bbm
- 8bbsg ou 8bbme</source>
            <translation>
- 2.5bbtm/6bbsg or 2.5bbtm/6bbme
- 4bbdr/6bbsg or 4bbdr/6bbme
- 4bbma/4bbm
- 8bbsg or 8bbme</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="25" />
            <source>
- 5 cm bb pour faible trafic</source>
            <translation>
- 5 cm bb for light traffic</translation>
        </message>
        <message>
            <location filename="../catalogue/stdstructuretable.cpp" line="26" />
            <source>
- 8 cm bb pour faible trafic</source>
            <translation>
- 8 cm bb for light traffic</translation>
        </message>
    </context>
    <context>
        <name>RoadNotePanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="70" />
            <source>Préparation du rapport de calcul</source>
            <translation>Preparation of the calculation report</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="79" />
            <source>Nom du projet : </source>
            <translation>Project name: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="97" />
            <source>Auteur du rapport : </source>
            <translation>Report author: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="113" />
            <source>Choix des options : </source>
            <translation>Options: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="125" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="125" />
            <source>Chargement</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="125" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="125" />
            <source>Valeurs admissibles</source>
            <translation>Admissible values</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="139" />
            <source>Résultats :</source>
            <translation>Results:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="170" />
            <source>Description de l'étude : </source>
            <translation>Description of the study: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="205" />
            <source>Avertissement : </source>
            <translation>Warning: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="240" />
            <source>Conclusion : </source>
            <translation>Conclusion: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="275" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/mech/RoadNotePanel.qml" line="282" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
    </context>
    <context>
        <name>FrostNotePanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="61" />
            <source>Préparation du rapport de calcul</source>
            <translation>Preparation of the calculation report</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="68" />
            <source>Nom du projet : </source>
            <translation>Project name: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="82" />
            <source>Auteur du rapport : </source>
            <translation>Report author: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="97" />
            <source>Choix des options : </source>
            <translation>Options: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="107" />
            <source>Structure et modèle de température</source>
            <translation>Structure and temperature model</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="107" />
            <source>Conditions météorologiques</source>
            <translation>Weather conditions</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="107" />
            <source>Calcul Qpf</source>
            <translation>Qpf calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="107" />
            <source>Résultats</source>
            <translation>Results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="122" />
            <source>Graphes :</source>
            <translation>Graphs:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="146" />
            <source>Description de l'étude : </source>
            <translation>Description of the study: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="146" />
            <source>Avertissement : </source>
            <translation>Warning: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="146" />
            <source>Conclusion : </source>
            <translation>Conclusion: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="208" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNotePanel.qml" line="215" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
    </context>
    <context>
        <name>FrostNumberField</name>
        <message>
            <source>%1 : la valeur %2 est conservée.</source>
            <translation>%1: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNumberField.qml" />
            <source>« %1 » n'est pas un nombre : la valeur %2 est conservée.</source>
            <translation>“%1” is not a number: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNumberField.qml" />
            <source>%1 est hors de l'intervalle %2 : la valeur %3 est conservée.</source>
            <translation>%1 is outside the interval %2: the value %3 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostNumberField.qml" />
            <source>Un nombre est attendu : la valeur %1 est conservée.</source>
            <translation>A number is expected: the value %1 is kept.</translation>
        </message>
        <message>
            <source>%1 est entre %2 et %3, que les fichiers ne gardent pas : la valeur %4 est conservée.</source>
            <translation>%1 lies between %2 and %3, which the files do not keep: the value %4 is kept.</translation>
        </message>
        <message>
            <source>La valeur %1 est conservée.</source>
            <translation>The value %1 is kept.</translation>
        </message>
    </context>
    <context>
        <name>FrostProject</name>
        <message>
            <source>La couche choisie pour le calcul de e n&apos;est plus dans la structure : e, Qm et Qpf ne sont pas calculés. Choisissez une couche sur la page Qpf, qui propose la dernière.</source>
            <translation>The layer chosen for computing e is no longer in the structure: e, Qm and Qpf are not computed. Choose a layer on the Qpf page, which offers the last one.</translation>
        </message>
        <message>
            <source>La couche choisie pour le calcul de e (couche %1) n&apos;est plus au-dessus de la plate-forme : e, Qm et Qpf ne sont pas calculés. Choisissez une couche sur la page Qpf, qui propose la dernière.</source>
            <translation>The layer chosen for computing e (layer %1) is no longer above the platform: e, Qm and Qpf are not computed. Choose a layer on the Qpf page, which offers the last one.</translation>
        </message>
        <message>
            <source>e = %1 m dépasse %2 m, la plus grande épaisseur que Qm prend : Qm et Qpf d&apos;une chaussée épaisse ne sont pas calculés. Choisissez une autre couche ou un autre critère.</source>
            <translation>e = %1 m exceeds %2 m, the largest thickness Qm takes: Qm and Qpf of a thick pavement are not computed. Choose another layer or another criterion.</translation>
        </message>
        <message>
            <source>non calculée</source>
            <translation>not computed</translation>
        </message>
        <message>
            <source>e n&apos;est plus calculée (%1 auparavant) : Qm et Qpf ne le sont plus.</source>
            <translation>e is no longer computed (%1 before): nor are Qm and Qpf.</translation>
        </message>
        <message>
            <source>e calculée de nouveau à la base de la couche %1 avec %2, choisis à la place : %3 devient %4.</source>
            <translation>e computed again at the bottom of layer %1 with %2, chosen instead: %3 becomes %4.</translation>
        </message>
        <message>
            <source>e calculée de nouveau, la structure ayant changé : %1 devient %2.</source>
            <translation>e computed again, as the structure changed: %1 becomes %2.</translation>
        </message>
        <message>
            <source>σT = %1 MPa</source>
            <translation>σT = %1 MPa</translation>
        </message>
        <message>
            <source>εT = %1 µdef</source>
            <translation>εT = %1 µstrain</translation>
        </message>
        <message>
            <source>À la base de la couche %1, %2 : ce n&apos;est pas une traction, e ne peut pas en être déduite. Choisissez une couche dont la base est tendue.</source>
            <translation>At the bottom of layer %1, %2: this is not a tension, e cannot be drawn from it. Choose a layer whose bottom is in tension.</translation>
        </message>
        <message>
            <source>e calculée de nouveau à la base de la couche %1 avec %2, choisis à la place : %3, inchangée.</source>
            <translation>e computed again at the bottom of layer %1 with %2, chosen instead: %3, unchanged.</translation>
        </message>
        <message>
            <source>e calculée à la base de la couche %1 avec %2, choisis sur la page Qpf : %3, inchangée.</source>
            <translation>e computed at the bottom of layer %1 with %2, chosen on the Qpf page: %3, unchanged.</translation>
        </message>
        <message>
            <source>e calculée de nouveau, la structure ayant changé : %1, inchangée.</source>
            <translation>e computed again, as the structure changed: %1, unchanged.</translation>
        </message>
        <message>
            <source>e calculée à la base de la couche %1 avec %2, choisis sur la page Qpf : %3 devient %4.</source>
            <translation>e computed at the bottom of layer %1 with %2, chosen on the Qpf page: %3 becomes %4.</translation>
        </message>
        <message>
            <source>Aucune couche n&apos;est choisie pour le calcul de e : le choix fait sur la page Qpf a été abandonné avec la structure remplacée, une structure routière n&apos;en portant pas. e, Qm et Qpf ne sont pas calculés. Choisissez une couche sur la page Qpf, qui propose la dernière.</source>
            <translation>No layer is chosen for computing e: the choice made on the Qpf page was dropped with the structure replaced, as a road structure carries none. e, Qm and Qpf are not computed. Choose a layer on the Qpf page, which offers the last one.</translation>
        </message>
        <message>
            <source>À la base de la couche %1, %2 : aucune couche ajoutée de moins de %3 m ne l&apos;augmente de 5 %, e n&apos;est pas trouvée.</source>
            <translation>At the bottom of layer %1, %2: no added layer thinner than %3 m raises it by 5 %, e is not found.</translation>
        </message>
        <message>
            <location filename="../frost/frostproject.cpp" line="341" />
            <location filename="../frost/frostproject.cpp" line="355" />
            <source>dd/MM/yyyy</source>
            <translation>dd/MM/yyyy</translation>
        </message>
        <message>
            <location filename="../frost/frostproject.cpp" line="342" />
            <location filename="../frost/frostproject.cpp" line="356" />
            <source>hh:mm:ss</source>
            <translation>hh:mm:ss</translation>
        </message>
        <message>
            <location filename="../frost/froststructuretextfile.cpp" line="204" />
            <source>Vorel 2</source>
            <translation>Vorel 2</translation>
        </message>
        <message>
            <location filename="../frost/froststructuretextfile.cpp" line="213" />
            <source>Structure Module Gel</source>
            <translation>Structure Module Gel</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="39" />
            <source>Rigoureux non exceptionnel</source>
            <translation>Severe, not exceptional</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="39" />
            <source>Exceptionnel</source>
            <translation>Exceptional</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="40" />
            <source>Station : </source>
            <translation>Station: </translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="40" />
            <source>Ir </source>
            <translation>Ir </translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="50" />
            <source>Plateforme non gélive, vérification inutile</source>
            <translation>Platform not frost-susceptible, no verification needed</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="56" />
            <source>Condition vérifiée</source>
            <translation>Condition met</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="61" />
            <source>Condition non vérifiée</source>
            <translation>Condition not met</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" line="65" />
            <source>Vérification impossible</source>
            <translation>Verification impossible</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source>Vérification impossible : Qpf n'est pas calculable (voir la page Qpf)</source>
            <translation>Verification impossible: Qpf cannot be computed (see the Qpf page)</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculationnote.cpp" />
            <source>Note_de_calcul_Gel_</source>
            <translation>Frost_calculation_note_</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculationnote.cpp" />
            <source>θz = f(t)</source>
            <translation>θz = f(t)</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculationnote.cpp" />
            <source>Profondeur de gel = f(t)</source>
            <translation>Frost depth = f(t)</translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source>Ia = (1/Ki)*(Is/A+B)</source>
            <translation>Ia = (1/Ki)*(Is/A+B)</translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source>Ia simplifié</source>
            <translation>Simplified Ia</translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source>Is = f(Qpf)</source>
            <translation>Is = f(Qpf)</translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source>Point calculé</source>
            <translation>Calculated point</translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source> j ; </source>
            <translation> d ; </translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source> jour</source>
            <translation> day</translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source> jours</source>
            <translation> days</translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source>Axe calculé = </source>
            <translation>Calculated axis = </translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source> jours ; </source>
            <translation> days ; </translation>
        </message>
        <message>
            <location filename="../frost/frostgraphs.cpp" />
            <source>Ia et Is = f(Qpf)</source>
            <translation>Ia and Is = f(Qpf)</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>Erreur du noyau gel %1 : %2</source>
            <translation>Frost kernel error %1: %2</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>Pas de structure à calculer, ou la plate-forme n'est pas sous une couche de la structure</source>
            <translation>No structure to calculate, or the platform is not under a layer of the structure</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>Les coefficients A (%1) et Ki (%2) doivent être des nombres positifs</source>
            <translation>The coefficients A (%1) and Ki (%2) must be positive numbers</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>La sortie du noyau gel est incohérente</source>
            <translation>The output of the frost kernel is inconsistent</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°1. Impossible d'ouvrir le fichier sélectionné</source>
            <translation>Error no. 1. The selected file cannot be opened</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°2. Le format du fichier n'est pas reconnu ou il est incorrect pour une structure de dimensionnement au gel</source>
            <translation>Error no. 2. The file format is not recognised or is wrong for a frost design structure</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°12. Le nombre de couches n'est pas compris entre 1 et 18</source>
            <translation>Error no. 12. The number of layers is not between 1 and 18</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°13. Le nombre de champs trouvé (= </source>
            <translation>Error no. 13. The number of fields found (= </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>) pour lire les paramètres d'une couche est différent du nombre (= 5) de paramètres à lire ligne </source>
            <translation>) to read the parameters of a layer differs from the number (= 5) of parameters to read, line </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°14.0. Le champ n°1 (épaisseur) de la couche </source>
            <translation>Error no. 14.0. Field no. 1 (thickness) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> est invalide : </source>
            <translation> is invalid: </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°14.1. Le champ n°2 (module) de la couche </source>
            <translation>Error no. 14.1. Field no. 2 (modulus) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°14.2. Le champ n°3 (Nu) de la couche </source>
            <translation>Error no. 14.2. Field no. 3 (Nu) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°14.3. Le champ n°4 (interface) de la couche </source>
            <translation>Error no. 14.3. Field no. 4 (interface) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°15. Le nombre de variantes est incorrect (&lt; 0 ou &gt; 50) (ligne </source>
            <translation>Error no. 15. The number of variants is wrong (&lt; 0 or &gt; 50) (line </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>, contenu : 
</source>
            <translation>, content: 
</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°16. Le code du type de variantes est incorrect (&lt; 0 ou &gt; 2) (ligne </source>
            <translation>Error no. 16. The variant type code is wrong (&lt; 0 or &gt; 2) (line </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°17.0. Le nombre de champs (</source>
            <translation>Error no. 17.0. The number of fields (</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>) trouvé pour les variantes est différent du nombre de variantes-1 (</source>
            <translation>) found for the variants differs from the number of variants - 1 (</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°17.1. La valeur de la variante n°</source>
            <translation>Error no. 17.1. The value of variant no. </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> de la couche n°</source>
            <translation> of layer no. </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> est incorrect (champ n°1 = variante n°1)</source>
            <translation> is wrong (field no. 1 = variant no. 1)</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°22. Le nombre de couches n'est pas compris entre 1 et 18</source>
            <translation>Error no. 22. The number of layers is not between 1 and 18</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°23. Le nombre de champs trouvé (= </source>
            <translation>Error no. 23. The number of fields found (= </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>) pour lire les paramètres d'une couche est différent du nombre (= 11) de paramètres à lire ligne </source>
            <translation>) to read the parameters of a layer differs from the number (= 11) of parameters to read, line </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.0. Le champ n°1 (épaisseur) de la couche </source>
            <translation>Error no. 24.0. Field no. 1 (thickness) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.2. Le champ n°3 (Ro) de la couche </source>
            <translation>Error no. 24.2. Field no. 3 (Ro) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.3. Le champ n°4 (W) de la couche </source>
            <translation>Error no. 24.3. Field no. 4 (W) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> est invalide</source>
            <translation> is invalid</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.6. Le champ n°7 (numéro de bibliothèque) de la couche </source>
            <translation>Error no. 24.6. Field no. 7 (library number) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.7. Le champ n°8 (index bdd mat) de la couche </source>
            <translation>Error no. 24.7. Field no. 8 (material database index) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.8. Le champ n°9 (température ) de la couche </source>
            <translation>Error no. 24.8. Field no. 9 (temperature) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.9. Le champ n°10 (frequence ) de la couche </source>
            <translation>Error no. 24.9. Field no. 10 (frequency) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°24.10. Le champs n°11 (interface) de la couche </source>
            <translation>Error no. 24.10. Field no. 11 (interface) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°25. Le nombre de variantes est incorrect (&lt; 0 ou &gt; 50) (ligne </source>
            <translation>Error no. 25. The number of variants is wrong (&lt; 0 or &gt; 50) (line </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>, contenu 
: </source>
            <translation>, content 
: </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°26. Le code du type de variantes est incorrect (&lt; 0 ou &gt; 2) (ligne </source>
            <translation>Error no. 26. The variant type code is wrong (&lt; 0 or &gt; 2) (line </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°27.0. Le nombre de champs (</source>
            <translation>Error no. 27.0. The number of fields (</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°27.1. La valeur de la variante n°</source>
            <translation>Error no. 27.1. The value of variant no. </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°11. Le premier champ de la dernière couche ne contient pas la valeur "infini"</source>
            <translation>Warning no. 11. The first field of the last layer does not hold the value "infini"</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°12. Le champ n°4 (interface) de la dernière couche ne contient pas la valeur "xxx"</source>
            <translation>Warning no. 12. Field no. 4 (interface) of the last layer does not hold the value "xxx"</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°13. Aucune correspondance pour le matériau : </source>
            <translation>Warning no. 13. No match for the material: </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> n'a été trouvée dans les bibliothèques chargées</source>
            <translation> was found in the loaded libraries</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°14. Une correspondance pour le matériau : </source>
            <translation>Warning no. 14. A match for the material: </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> a été trouvée parmi les bibliothèques chargées 
mais son module ne correspondait pas au module pour la norme standard à une température de 15°C et une fréquence de 10Hz</source>
            <translation> was found in the loaded libraries 
but its modulus did not match the standard modulus at a temperature of 15°C and a frequency of 10Hz</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°21. Le premier champ de la dernière couche ne contient pas la valeur "infini"</source>
            <translation>Warning no. 21. The first field of the last layer does not hold the value "infini"</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°22. Le nom et le code de la bibliothèque ne correspondent pas pour la couche</source>
            <translation>Warning no. 22. The library name and code do not match for the layer</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°23.0. L'identifiant du materiau de la couche </source>
            <translation>Warning no. 23.0. The material identifier of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> n'existe pas pour cette bibliothèque
 Le type autre a été assigné à ce materiau</source>
            <translation> does not exist in this library
 The type other was given to this material</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°23.1. Le nom du matériau de la couche </source>
            <translation>Warning no. 23.1. The material name of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> ne correspond pas à son identifiant dans la bibliothèque de materiaux</source>
            <translation> does not match its identifier in the material library</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°24.4. Le champ n°5 (type mat ) de la couche </source>
            <translation>Warning no. 24.4. Field no. 5 (material type) of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> contient un type de matériau inconnu , ce matériau est donc passé en type autre</source>
            <translation> holds an unknown material type, so this material was given the type other</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°25. Le nu du matériau de la couche </source>
            <translation>Warning no. 25. The Poisson's ratio of the material of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> ne correspond pas à celui du matériau de la bibliothèque. 
 Ce dernier à donc été passé en type autre</source>
            <translation> does not match that of the library material. 
 It was therefore given the type other</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°26. Le module du matériau de la couche </source>
            <translation>Warning no. 26. The modulus of the material of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°27. La bibliothèque : </source>
            <translation>Warning no. 27. The library: </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source> n'est pas chargée.
 Le type autre a été assigné au matériau de la couche </source>
            <translation> is not loaded.
 The type other was given to the material of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Avertissement n°28. Le matériau "</source>
            <translation>Warning no. 28. The material "</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>" n'a pas été trouvé dans la bibliothèque "</source>
            <translation>" was not found in the library "</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>". Le type autre a été assigné au matériau de la couche </source>
            <translation>". The type other was given to the material of layer </translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Extension inapropriée</source>
            <translation>Unsuitable extension</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°18. La ligne comportant le nombre et le code de variante est incorrecte :
</source>
            <translation>Error no. 18. The line holding the number and the code of the variants is wrong:
</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>Erreur n°28. La ligne comportant le nombre et le code de variante est incorrecte :
</source>
            <translation>Error no. 28. The line holding the number and the code of the variants is wrong:
</translation>
        </message>
        <message>
            <location filename="../frost/frostloadmessages.cpp" />
            <source>fin</source>
            <translation>fin</translation>
        </message>
        <message>
            <source>Gel	Quantité de gel Qpf	√(°C.h)	Indice de gel	°C.j	</source>
            <translation>Gel	Frost quantity Qpf	√(°C.h)	Freezing index	°C.d	</translation>
        </message>
        <message>
            <source>Gel	Temps	jours	Quantité de gel	√(°C.h)	</source>
            <translation>Gel	Time	days	Frost quantity	√(°C.h)	</translation>
        </message>
        <message>
            <source>Gel	Température	°C	Profondeur	m	</source>
            <translation>Gel	Temperature	°C	Depth	m	</translation>
        </message>
        <message>
            <source>Gel	Temps	jours	Température	°C	</source>
            <translation>Gel	Time	days	Temperature	°C	</translation>
        </message>
        <message>
            <source>Gel	Temps	jours	Profondeur	m	</source>
            <translation>Gel	Time	days	Depth	m	</translation>
        </message>
        <message>
            <source> °C.j</source>
            <translation> °C.d</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source>Qpf (%1) dépasse les courbes simulées, qui s&apos;arrêtent à Qpf = %2 au bout de %3 jours, où Ia vaut %4</source>
            <translation>Qpf (%1) lies beyond the simulated curves, which end at Qpf = %2 after %3 days, where Ia is %4</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source>Condition vérifiée a fortiori : </source>
            <translation>Condition met a fortiori: </translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source> ; Ia croît avec Qpf, donc Ia ≥ %1 ≥ Ir</source>
            <translation>; Ia grows with Qpf, so Ia ≥ %1 ≥ Ir</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source>Vérification impossible : </source>
            <translation>Verification impossible: </translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source> ; Ia ne croît pas avec Qpf sur toute la simulation et ne peut pas être borné</source>
            <translation>; Ia does not grow with Qpf over the whole simulation and cannot be bounded</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source> ; Ia ≥ %1 seulement, moins que Ir</source>
            <translation>; only Ia ≥ %1, less than Ir</translation>
        </message>
        <message>
            <location filename="../frost/frostverdict.cpp" />
            <source> ; Ia ≥ %1 ne permet pas de conclure</source>
            <translation>; Ia ≥ %1 is not enough to conclude</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>autre</source>
            <translation>other</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>La couche %1 (%2) a une épaisseur de %3 m : le calcul au gel demande une épaisseur positive à chaque couche.</source>
            <translation>Layer %1 (%2) has a thickness of %3 m: the frost calculation needs a positive thickness for every layer.</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>La couche %1 (%2) a une masse volumique ρ de %3 kg/m3 : le calcul au gel demande une masse volumique positive.</source>
            <translation>Layer %1 (%2) has a density ρ of %3 kg/m3: the frost calculation needs a positive density.</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>La couche %1 (%2) a une teneur en eau W de %3 % : le calcul au gel demande une teneur en eau positive ou nulle.</source>
            <translation>Layer %1 (%2) has a water content W of %3 %: the frost calculation needs a water content of 0 or more.</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>La couche %1 (%2) a une conductivité thermique λng de %3 W/m.°C : le calcul au gel demande une conductivité positive.</source>
            <translation>Layer %1 (%2) has an unfrozen thermal conductivity λnf of %3 W/m.°C: the frost calculation needs a positive conductivity.</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>La couche %1 (%2) a une conductivité thermique λg de %3 W/m.°C : le calcul au gel demande une conductivité positive.</source>
            <translation>Layer %1 (%2) has a frozen thermal conductivity λf of %3 W/m.°C: the frost calculation needs a positive conductivity.</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>La structure a %1 couches, %2 avec la découpe à 1 m sous la plateforme : le calcul au gel en prend %3 au plus.</source>
            <translation>The structure has %1 layers, %2 with the cut 1 m under the platform: the frost calculation takes %3 at most.</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>aucun pas de calcul entre deux enregistrements</source>
            <translation>no calculation step between two records</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>plus de 100 000 pas enregistrés</source>
            <translation>more than 100 000 recorded steps</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>plus de 100 fronts de gel</source>
            <translation>more than 100 frost fronts</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>une courbe de température de plus de 4000 points</source>
            <translation>a temperature curve of more than 4000 points</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>un profil de températures initiales de plus de 410 points</source>
            <translation>an initial temperature profile of more than 410 points</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>plus de 15 jours de profils</source>
            <translation>more than 15 profile days</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>les couches au-dessus de la dernière sont trop épaisses pour les nœuds du maillage</source>
            <translation>the layers above the last one are too thick for the nodes of the mesh</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>plus de 15 couches de calcul</source>
            <translation>more than 15 calculation layers</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>plus de 2000 nœuds</source>
            <translation>more than 2000 nodes</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>plus de 15 interfaces de sortie</source>
            <translation>more than 15 output interfaces</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>pas de noyau gel</source>
            <translation>no frost kernel</translation>
        </message>
        <message>
            <location filename="../frost/frostcalculation.cpp" />
            <source>une donnée que le noyau ne peut pas calculer</source>
            <translation>a value the kernel cannot calculate with</translation>
        </message>
        <message>
            <source>, épaisseur %1 m</source>
            <translation>, thickness %1 m</translation>
        </message>
        <message>
            <source>Le calcul élastique n&apos;a pas abouti : e n&apos;est pas calculée.</source>
            <translation>The elastic calculation did not succeed: e is not computed.</translation>
        </message>
        <message>
            <source>e = %1 mm, moins d&apos;un demi-millimètre, compte pour %4 m : à la base de la couche %2, %3, une couche ajoutée de %1 mm l&apos;augmente déjà de 5 %.</source>
            <translation>e = %1 mm, less than half a millimetre, counts as %4 m: at the bottom of layer %2, %3, an added layer of %1 mm already raises it by 5 %.</translation>
        </message>
        <message>
            <source>Couche %1%2 : %3, ν %4%5 : le calcul élastique ne la prend pas, e n&apos;est pas calculée. Donnez-lui un matériau routier ou un module et un ν sur la page Structure du calcul mécanique.</source>
            <translation>Layer %1%2: %3, ν %4%5: the elastic calculation does not take it, e is not computed. Give it a road material, or a modulus and a ν, on the Structure page of the mechanical design.</translation>
        </message>
        <message>
            <source>module %1 MPa</source>
            <translation>modulus %1 MPa</translation>
        </message>
        <message>
            <source>module %1</source>
            <translation>modulus %1</translation>
        </message>
        <message>
            <location filename="../frost/frostproject.cpp" line="1" />
            <source>Hypothèses spéciales : Ia = (Is / A + B) / Ki est calculé avec leurs A = %1 et B = %2, et non avec Kcr.</source>
            <translation>Special assumptions: Ia = (Is / A + B) / Ki is computed with their A = %1 and B = %2, not with Kcr.</translation>
        </message>
        <message>
            <source>Kcr vaut %1, hors de %2 : la relation Ia = (Is / Kcr + B) / Ki n&apos;a de sens que dans cet intervalle.</source>
            <translation>Kcr is %1, outside %2: the relation Ia = (Is / Kcr + B) / Ki means something only within that interval.</translation>
        </message>
    </context>
    <context>
        <name>FrostSidePanel</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" line="26" />
            <source>Schéma de structure</source>
            <translation>Structure diagram</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" line="79" />
            <source>Zpf </source>
            <translation>Zpf </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" line="105" />
            <source>Courbes des températures</source>
            <translation>Temperature curves</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" line="115" />
            <source>Hypothèses spéciales</source>
            <translation>Special assumptions</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" line="115" />
            <source>Modèle Mirt-Dolve</source>
            <translation>Mirt-Dolve model</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" line="124" />
            <source>Température à la base (z = </source>
            <translation>Temperature at the base (z = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" line="137" />
            <source>Température à la surface (z = 0)</source>
            <translation>Temperature at the surface (z = 0)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>Températures initiales : θo = f(z)</source>
            <translation>Initial temperatures: θo = f(z)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>Température Initiale (°C)</source>
            <translation>Initial temperature (°C)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>Profondeur (m)</source>
            <translation>Depth (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>10 m</source>
            <translation>10 m</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>30 m</source>
            <translation>30 m</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>Temps (heures)</source>
            <translation>Time (hours)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>θsurface (°C)</source>
            <translation>θsurface (°C)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/FrostSidePanel.qml" />
            <source>θbase (°C)</source>
            <translation>θbase (°C)</translation>
        </message>
    </context>
    <context>
        <name>FrostRoadHandOver</name>
        <message>
            <source>couche sans bibliothèque : module %1 MPa et ν %2 d'une nouvelle couche, à vérifier</source>
            <translation>layer without a library: modulus %1 MPa and ν %2 of a new layer, to be checked</translation>
        </message>
        <message>
            <source>couche sans bibliothèque : module et ν à saisir</source>
            <translation>layer without a library: enter its modulus and ν</translation>
        </message>
        <message>
            <source>aucun matériau routier de %1 : choisissez-en un</source>
            <translation>no road material in %1: choose one</translation>
        </message>
        <message>
            <source>aucun matériau routier de la catégorie %1 dans %2 : choisissez-en un</source>
            <translation>no road material of category %1 in %2: choose one</translation>
        </message>
        <message>
            <source>le premier matériau de la catégorie %1</source>
            <translation>the first material of category %1</translation>
        </message>
        <message>
            <source>module %1 MPa et ν %2 de la bibliothèque à %3 °C et %4 Hz</source>
            <translation>modulus %1 MPa and ν %2 from the library at %3 °C and %4 Hz</translation>
        </message>
        <message>
            <source>collée à la couche suivante</source>
            <translation>bonded to the layer below</translation>
        </message>
        <message>
            <source>pente b</source>
            <translation>slope b</translation>
        </message>
        <message>
            <source>critère %1 → %2</source>
            <translation>criterion %1 → %2</translation>
        </message>
        <message>
            <source>données des valeurs admissibles du matériau : %1</source>
            <translation>admissible-value inputs of the material: %1</translation>
        </message>
        <message>
            <source>à la place de %1</source>
            <translation>in place of %1</translation>
        </message>
        <message>
            <source>une couche sans matériau</source>
            <translation>a layer without material</translation>
        </message>
        <message>
            <source>hors de l&apos;assise, qui est d&apos;un seul tenant : marquez-la de nouveau</source>
            <translation>out of the base course, which is one run of layers: mark it again</translation>
        </message>
        <message>
            <source>hors de l&apos;assise, elle a changé : marquez-la de nouveau s&apos;il le faut</source>
            <translation>out of the base course, as it changed: mark it again if need be</translation>
        </message>
        <message>
            <source>hors de l&apos;assise : elle est maintenant la plate-forme</source>
            <translation>out of the base course: it is now the platform</translation>
        </message>
        <message>
            <source> ; </source>
            <translation>; </translation>
        </message>
        <message>
            <source>Structure précédente : sa couche %1 n&apos;a pas été reprise, la structure reçue n&apos;en ayant que %2</source>
            <translation>Previous structure: its layer %1 was not taken, the structure received having only %2 layers</translation>
        </message>
        <message>
            <source>Structure précédente : ses couches %1 n&apos;ont pas été reprises, la structure reçue n&apos;en ayant que %2</source>
            <translation>Previous structure: its layers %1 were not taken, the structure received having only %2 layers</translation>
        </message>
        <message>
            <source>ν %1 de la bibliothèque, qui ne donne pas de module : module à saisir sur la page Structure</source>
            <translation>ν %1 from the library, which gives no modulus: enter the modulus on the Structure page</translation>
        </message>
    </context>
    <context>
        <name>FrostStructureModel</name>
        <message>
            <source>Couche %1 : %2.</source>
            <translation>Layer %1: %2.</translation>
        </message>
        <message>
            <source>Couche %1</source>
            <translation>Layer %1</translation>
        </message>
        <message>
            <location filename="../frost/froststructuremodel.cpp" line="104" />
            <location filename="../frost/froststructuremodel.cpp" line="181" />
            <source>autre</source>
            <translation>other</translation>
        </message>
        <message>
            <location filename="../frost/froststructuremodel.cpp" line="202" />
            <source>Couche</source>
            <translation>Layer</translation>
        </message>
        <message>
            <source>couche sans bibliothèque, module %1 MPa et ν %2 à vérifier</source>
            <translation>layer without a library, check its modulus %1 MPa and ν %2</translation>
        </message>
        <message>
            <source>le premier matériau de la catégorie %1 ; module %2 MPa et ν %3 de la bibliothèque à %4 °C et %5 Hz</source>
            <translation>the first material of category %1; modulus %2 MPa and ν %3 from the library at %4 °C and %5 Hz</translation>
        </message>
        <message>
            <source>aucun matériau routier de la catégorie %1 dans %2 : choisissez-en un</source>
            <translation>no road material of category %1 in %2: choose one</translation>
        </message>
        <message>
            <source> ; </source>
            <translation>; </translation>
        </message>
        <message>
            <source>couche sans bibliothèque, module à saisir et ν %1 à vérifier</source>
            <translation>layer without a library, modulus to enter, check its ν %1</translation>
        </message>
    </context>
    <context>
        <name>MG_calcul</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="15" />
            <source>Ia et Is = f(Qpf)</source>
            <translation>Ia and Is = f(Qpf)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="15" />
            <source>Quantité de gel = f(t)</source>
            <translation>Frost quantity = f(t)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="15" />
            <source>Profils θ = f(z)</source>
            <translation>Profiles θ = f(z)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="15" />
            <source>θinterfaces et θsurface = f(t)</source>
            <translation>θinterfaces and θsurface = f(t)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="15" />
            <source>Profondeur de gel = f(t)</source>
            <translation>Frost depth = f(t)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="16" />
            <source>Qpf (√(°C.h))</source>
            <translation>Qpf (√(°C.h))</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="16" />
            <source>Ia et Is (°C.j)</source>
            <translation>Ia and Is (°C.d)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="16" />
            <source>Temps (jours)</source>
            <translation>Time (days)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="16" />
            <source>Quantité de gel (√(°C.h))</source>
            <translation>Frost quantity (√(°C.h))</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="16" />
            <source>Température (°C)</source>
            <translation>Temperature (°C)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="16" />
            <source>Profondeur (m)</source>
            <translation>Depth (m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="140" />
            <source>Couleur de la courbe</source>
            <translation>Curve colour</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="165" />
            <source>Liste des graphes</source>
            <translation>List of graphs</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="185" />
            <source>Graphes</source>
            <translation>Graphs</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="205" />
            <source>Courbes</source>
            <translation>Curves</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="260" />
            <source>Qpf (√(°C.h)) :</source>
            <translation>Qpf (√(°C.h)):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="274" />
            <source>Temps (j) :</source>
            <translation>Time (d):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="288" />
            <source>Zgel (m) :</source>
            <translation>Zfrost (m):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="302" />
            <source>Tpf (°C) :</source>
            <translation>Tpf (°C):</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/MG_calcul.qml" line="326" />
            <source>Ia : </source>
            <translation>Ia: </translation>
        </message>
    </context>
    <context>
        <name>MG_qpf</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="150" />
            <source>Quantité de gel admissible par la plateforme : Qpf = Qg + Qng + Qm </source>
            <translation>Admissible frost quantity of the platform: Qpf = Qg + Qng + Qm </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="200" />
            <source>Calcul de Qg et Qng</source>
            <translation>Calculation of Qg and Qng</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="215" />
            <source>Configuration de la plateforme : </source>
            <translation>Platform configuration: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="259" />
            <source>Plateforme non gélive : vérification au gel-dégel non nécessaire, Qng indéterminée</source>
            <translation>Platform not frost-susceptible: no freeze-thaw verification needed, Qng undetermined</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="280" />
            <source>épaisseur des matériaux non gélifs ∈[0 ; 40]</source>
            <translation>thickness of the non frost-susceptible materials ∈[0 ; 40]</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="329" />
            <source>épaisseur des matériaux peu gélifs ∈[0 ; 40-Hn]</source>
            <translation>thickness of the slightly frost-susceptible materials ∈[0 ; 40-Hn]</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="357" />
            <source>pente de l'essai de gonflement du matériau peu gélif &gt; 0.05</source>
            <translation>slope of the swelling test of the slightly frost-susceptible material &gt; 0.05</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="407" />
            <source>pente de l'essai de gonflement du matériau très gélif &gt; 0.05</source>
            <translation>slope of the swelling test of the very frost-susceptible material &gt; 0.05</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="431" />
            <source>Calcul de Qm</source>
            <translation>Calculation of Qm</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="443" />
            <source>Chaussée peu épaisse (matériaux liés &lt;= 20cm)</source>
            <translation>Thin pavement (bound materials &lt;= 20cm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="443" />
            <source>Chaussée épaisse (matériaux liés &gt; 20cm)</source>
            <translation>Thick pavement (bound materials &gt; 20cm)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="461" />
            <source>Calcul automatique de e</source>
            <translation>Automatic calculation of e</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="482" />
            <source>épaisseur de la partie supérieure de la plateforme en état de dégel∈[0 ; 1]</source>
            <translation>thickness of the upper part of the platform in thaw state ∈[0 ; 1]</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="503" />
            <source>Couche :</source>
            <translation>Layer:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="524" />
            <source>Critère :</source>
            <translation>Criterion:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="545" />
            <source>Calculer</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="563" />
            <source>e(m)</source>
            <translation>e(m)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" line="569" />
            <source>Critère</source>
            <translation>Criterion</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" />
            <source>Type </source>
            <translation>Type </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" />
            <source>pente p =</source>
            <translation>slope p =</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" />
            <source>La pente p doit être un nombre au moins égal à 0,05 : Qg et Qpf ne sont pas calculés.</source>
            <translation>The slope p must be a number of at least 0.05: Qg and Qpf are not calculated.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" />
            <source>e doit être un nombre compris entre 0 et 1 m : Qm et Qpf ne sont pas calculés.</source>
            <translation>e must be a number between 0 and 1 m: Qm and Qpf are not calculated.</translation>
        </message>
        <message>
            <source>[°C.j]&lt;sup&gt;1/2&lt;/sup&gt;</source>
            <translation>[°C.d]&lt;sup&gt;1/2&lt;/sup&gt;</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MG_qpf.qml" />
            <source>Hn doit être un nombre de 0 à 40 m : Qng et Qpf ne sont pas calculés.</source>
            <translation>Hn must be a number from 0 to 40 m: Qng and Qpf are not calculated.</translation>
        </message>
        <message>
            <source>Hp doit être un nombre de 0 à 40 m : Qg et Qpf ne sont pas calculés.</source>
            <translation>Hp must be a number from 0 to 40 m: Qg and Qpf are not calculated.</translation>
        </message>
    </context>
    <context>
        <name>MG_struct</name>
        <message>
            <source>La copie au format Vorel 1.5 est enregistrée, mais ce format ne garde pas tout :</source>
            <translation>The copy in the Vorel 1.5 format is saved, but that format does not keep everything:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="16" />
            <source>Fichiers Structure (*.dag)</source>
            <translation>Structure files (*.dag)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="16" />
            <source>Fichiers data (*.dat)</source>
            <translation>Data files (*.dat)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="16" />
            <source>Fichiers Texte (*.txt)</source>
            <translation>Text files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="16" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="41" />
            <source>Enregistrement d'une copie ?</source>
            <translation>Save a copy?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="42" />
            <source>Voulez-vous sauvegarder une copie de la structure au format Vorel 1.5</source>
            <translation>Do you want to save a copy of the structure in the Vorel 1.5 format</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="54" />
            <source>Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)</source>
            <translation>Choose the folder and name of the structure file to save (Vorel2 format)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="58" />
            <source>Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel1.5)</source>
            <translation>Choose the folder and name of the structure file to save (Vorel1.5 format)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="75" />
            <source>Affichage d'une nouvelle structure</source>
            <translation>Showing a new structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="76" />
            <source>Avant de générer une nouvelle structure, voulez-vous sauvegarder celle actuellement affichée ?</source>
            <translation>Before generating a new structure, do you want to save the one currently shown?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="89" />
            <source>Sélection du répertoire et du nom du fichier structure à charger</source>
            <translation>Choose the structure file to load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="104" />
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="125" />
            <source>Erreur</source>
            <translation>Error</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="107" />
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="125" />
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="121" />
            <source>Des problèmes ont été rencontrés lors de la lecture du fichier 
</source>
            <translation>Problems were found while reading the file 
</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="123" />
            <source>Lecture des variantes impossible 

</source>
            <translation>The variants could not be read 

</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="123" />
            <source>Lecture impossible du fichier 

</source>
            <translation>The file could not be read 

</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="178" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="187" />
            <source>Nouvelle</source>
            <translation>New</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="190" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="193" />
            <source>Sauvegarder</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="196" />
            <source>Inclure dans
l'historique</source>
            <translation>Include in
the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="199" />
            <source>Bibliothèque
matériaux</source>
            <translation>Materials
library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="255" />
            <source>Titre</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="278" />
            <source>Nombre de couches</source>
            <translation>Number of layers</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="298" />
            <source>Bibliothèque</source>
            <translation>Library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="298" />
            <source>Type de
matériau</source>
            <translation>Material
type</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="298" />
            <source>Epaisseur</source>
            <translation>Thickness</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" />
            <source>λng</source>
            <translation>λnf</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" />
            <source>λg</source>
            <translation>λf</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/structure/MG_struct.qml" line="444" />
            <source>Sommet de la plateforme Zpf</source>
            <translation>Top of the platform Zpf</translation>
        </message>
        <message>
            <source>La structure n&apos;a pas pu être enregistrée dans ce fichier.</source>
            <translation>The structure could not be saved to this file.</translation>
        </message>
        <message>
            <source>La copie de la structure n&apos;a pas pu être enregistrée dans ce fichier.</source>
            <translation>The copy of the structure could not be saved to this file.</translation>
        </message>
        <message>
            <source>La structure n&apos;a pas pu être ajoutée à l&apos;historique.</source>
            <translation>The structure could not be added to the history.</translation>
        </message>
    </context>
    <context>
        <name>MG_win</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/MG_win.qml" line="21" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/MG_win.qml" />
            <source>Les données ont changé depuis la dernière vérification : cliquez sur « Valider » pour la refaire.</source>
            <translation>The data have changed since the last verification: click “Confirm” to run it again.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/MG_win.qml" line="23" />
            <source>Conditions météo</source>
            <translation>Weather conditions</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/MG_win.qml" line="25" />
            <source>Qpf</source>
            <translation>Qpf</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/MG_win.qml" line="27" />
            <source>Vérification</source>
            <translation>Verification</translation>
        </message>
    </context>
    <context>
        <name>MaterialClass</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MaterialClass.qml" line="135" />
            <source>Classification du matériau :</source>
            <translation>Material classification:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MaterialClass.qml" line="143" />
            <source>MTLH (éventuellement associé à de la chaux)</source>
            <translation>Hydraulically bound (possibly with lime)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MaterialClass.qml" line="196" />
            <source>coefficient dépendant de la nature du matériau non gélif ∈[1 ; 50]</source>
            <translation>coefficient depending on the non frost-susceptible material ∈[1 ; 50]</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MaterialClass.qml" />
            <source>An doit être un nombre compris entre 1 et 50 : Qng et Qpf ne sont pas calculés.</source>
            <translation>An must be a number between 1 and 50: Qng and Qpf are not calculated.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MaterialClass.qml" />
            <source>Ap doit être un nombre compris entre 1 et 50 : Qg et Qpf ne sont pas calculés.</source>
            <translation>Ap must be a number between 1 and 50: Qg and Qpf are not calculated.</translation>
        </message>
        <message>
            <source>(°C.j)&lt;sup&gt;1/2&lt;/sup&gt;.m&lt;sup&gt;-1&lt;/sup&gt; </source>
            <translation>(°C.d)&lt;sup&gt;1/2&lt;/sup&gt;.m&lt;sup&gt;-1&lt;/sup&gt; </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MaterialClass.qml" />
            <source>Cendres volantes</source>
            <translation>Fly ash</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/qpf/MaterialClass.qml" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
    </context>
    <context>
        <name>Qpf</name>
        <message>
            <location filename="../frost/qpf.cpp" />
            <source>Saisie</source>
            <translation>Entered</translation>
        </message>
    </context>
    <context>
        <name>SpecialModel</name>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>Revoir obligatoirement les données ou utiliser les données du modèle Mirt-Dolve</source>
            <translation>Review the data, or use the data of the Mirt-Dolve model</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source> et point n°</source>
            <translation> and point no. </translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>Attention :
Le profil des températures initiales To = f(Z) doit comporter 2 points au minimum.
</source>
            <translation>Warning:
The initial temperature profile To = f(Z) must have at least 2 points.
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>Attention :
La courbe d'évolution de la température de surface Ts = f(t) doit comporter 2 points au minimum.
</source>
            <translation>Warning:
The surface temperature curve Ts = f(t) must have at least 2 points.
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>Attention :
La courbe d'évolution de la température à la base Tb = f(t) doit comporter 2 points au minimum.
</source>
            <translation>Warning:
The base temperature curve Tb = f(t) must have at least 2 points.
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>Attention, données anormales :
</source>
            <translation>Warning, abnormal data:
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>	point n°</source>
            <translation>	point no. </translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- Le profil des températures initiales To = f(z) présente au moins 2 points au même niveau :
</source>
            <translation>- The initial temperature profile To = f(z) has at least 2 points at the same level:
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- La courbe d'évolution des flux à la surface Fs = f(t) présente au moins 2 points au même niveau :
</source>
            <translation>- The surface flux curve Fs = f(t) has at least 2 points at the same level:
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- La courbe d'évolution de la température à la surface Ts = f(t) présente au moins 2 points au même niveau :
</source>
            <translation>- The surface temperature curve Ts = f(t) has at least 2 points at the same level:
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- La courbe d'évolution des flux à la base Fb = f(t) présente au moins 2 points au même niveau :
</source>
            <translation>- The base flux curve Fb = f(t) has at least 2 points at the same level:
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- La courbe d'évolution de la température à la base Tb = f(t) présente au moins 2 points au même niveau :
</source>
            <translation>- The base temperature curve Tb = f(t) has at least 2 points at the same level:
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>
	point n°</source>
            <translation>
	point no. </translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- les courbes d'évolution θSurface = f(t) et θBase = f(t) doivent avoir les même durées
</source>
            <translation>- the curves θSurface = f(t) and θBase = f(t) must span the same time
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- coefficient A de la relation Is = f(Ia) : donnée non conforme (n'appartient pas à [0,3;3])
</source>
            <translation>- coefficient A of the relation Is = f(Ia): invalid value (not in [0.3;3])
</translation>
        </message>
        <message>
            <location filename="../frost/specialmodel.cpp" />
            <source>- coefficient B de la relation Is = f(Ia) : donnée non conforme (n'appartient pas à [-50;50])
</source>
            <translation>- coefficient B of the relation Is = f(Ia): invalid value (not in [-50;50])
</translation>
        </message>
        <message>
            <source>Le profil des températures initiales To = f(z) des hypothèses spéciales n&apos;a aucun point : il en faut deux au moins pour le calcul au gel.</source>
            <translation>The initial temperature profile To = f(z) of the special hypotheses has no point: the frost calculation needs at least two.</translation>
        </message>
        <message>
            <source>Le profil des températures initiales To = f(z) des hypothèses spéciales n&apos;a qu&apos;un point : il en faut deux au moins pour le calcul au gel.</source>
            <translation>The initial temperature profile To = f(z) of the special hypotheses has a single point: the frost calculation needs at least two.</translation>
        </message>
        <message>
            <source>Le coefficient A des hypothèses spéciales vaut %1, hors de %2 : la relation Ia = (Is / A + B) / Ki n&apos;a de sens que dans cet intervalle.</source>
            <translation>The coefficient A of the special hypotheses is %1, outside %2: the relation Ia = (Is / A + B) / Ki means something only within that interval.</translation>
        </message>
        <message>
            <source>Le coefficient B des hypothèses spéciales vaut %1, hors de %2 : la relation Ia = (Is / A + B) / Ki n&apos;a de sens que dans cet intervalle.</source>
            <translation>The coefficient B of the special hypotheses is %1, outside %2: the relation Ia = (Is / A + B) / Ki means something only within that interval.</translation>
        </message>
    </context>
    <context>
        <name>calculStarter</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="34" />
            <source>Durée d'observation = </source>
            <translation>Observation length = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="47" />
            <source> DeltaT sortie = </source>
            <translation> Output DeltaT = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="60" />
            <source>heures</source>
            <translation>hours</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="67" />
            <source> Kcr = </source>
            <translation> Kcr = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="71" />
            <source>Calage de l'indice de gel admissible</source>
            <translation>Calibration of the admissible freezing index</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="102" />
            <source>Hors agglomération ou agglomération de moins de 100 000 habitants</source>
            <translation>Outside towns or town of fewer than 100 000 inhabitants</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="102" />
            <source>Agglomération comprenant entre 100 000 et 1 000 000 d'habitants</source>
            <translation>Town of 100 000 to 1 000 000 inhabitants</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="102" />
            <source>Agglomération de plus de 1 000 000 d'habitants</source>
            <translation>Town of more than 1 000 000 inhabitants</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="108" />
            <source>Veuillez valider les données de température avant de procéder au calcul</source>
            <translation>Please confirm the temperature data before calculating</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" line="118" />
            <source>Valider</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/calcul/calculStarter.qml" />
            <source>Ki = %1 ne correspond à aucune localisation : « Valider » prend celle choisie ci-dessus.</source>
            <translation>Ki = %1 matches no location: “Confirm” takes the one chosen above.</translation>
        </message>
    </context>
    <context>
        <name>irMeteoTab</name>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="34" />
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="61" />
            <source>Ir (°C.j) = </source>
            <translation>Ir (°C.d) = </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="71" />
            <source>Paramètres de calcul de Ia (°C.j)</source>
            <translation>Parameters of Ia (°C.d)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="81" />
            <source>Kcr : </source>
            <translation>Kcr: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="107" />
            <source>Localisation : </source>
            <translation>Location: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="117" />
            <source>Hors agglomération ou agglomération de moins de 100 000 habitants</source>
            <translation>Outside towns or town of fewer than 100 000 inhabitants</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="117" />
            <source>Agglomération comprenant entre 100 000 et 1 000 000 d'habitants</source>
            <translation>Town of 100 000 to 1 000 000 inhabitants</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="117" />
            <source>Agglomération de plus de 1 000 000 d'habitants</source>
            <translation>Town of more than 1 000 000 inhabitants</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="130" />
            <source>Choix de Ir (°C.j)</source>
            <translation>Choice of Ir (°C.d)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="143" />
            <source>Choisir une station en France métropolitaine</source>
            <translation>Choose a station in metropolitan France</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="162" />
            <source>Type : </source>
            <translation>Type: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="172" />
            <source>Exceptionnel</source>
            <translation>Exceptional</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="172" />
            <source>Rigoureux non exceptionnel</source>
            <translation>Severe, not exceptional</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="192" />
            <source>Station : </source>
            <translation>Station: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="213" />
            <source>Ir (°C.j) : </source>
            <translation>Ir (°C.d): </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="264" />
            <source>Département</source>
            <translation>Department</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="264" />
            <source>Station</source>
            <translation>Station</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="264" />
            <source>Ir exceptionnel</source>
            <translation>Exceptional Ir</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" line="264" />
            <source>Ir rigoureux</source>
            <translation>Severe Ir</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml" />
            <source>Ki = %1 ne correspond à aucune de ces localisations : choisissez-en une.</source>
            <translation>Ki = %1 matches none of these locations: choose one.</translation>
        </message>
    </context>
    <context>
        <name>ProjetTEq</name>
        <message>
            <location filename="../teq/teqstructurefile.cpp" line="426" />
            <source>dd/MM/yyyy</source>
            <translation>dd/MM/yyyy</translation>
        </message>
        <message>
            <location filename="../teq/teqstructurefile.cpp" line="426" />
            <source>hh:mm:ss</source>
            <translation>hh:mm:ss</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="18" />
            <source>Erreur n°24.10. Le champ n°11 (interface) de la couche {N} est invalide : {P}</source>
            <translation>Error no. 24.10. Field no. 11 (interface) of layer {N} is invalid: {P}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="19" />
            <source>Avertissement n°23.0. L'identifiant du matériau de la couche {N} n'existe pas pour cette bibliothèque
 Le type autre a été assigné à ce materiau</source>
            <translation>Warning no. 23.0. The material identifier of layer {N} does not exist in this library
 The type other was assigned to this material</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="22" />
            <source>Erreur n°24.11. Couche {N}, le champ {P} est en dehors de la plage de validité {Q}</source>
            <translation>Error no. 24.11. Layer {N}, the field {P} is outside its valid range {Q}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="24" />
            <source>Erreur n°24.12. Couche {N}, le champ {P} est incorrect (type numérique non reconnu)</source>
            <translation>Error no. 24.12. Layer {N}, the field {P} is wrong (not a recognised number)</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="26" />
            <source>Erreur n°24.13. La ligne des titres de colonnes compte {N} champs au lieu de 33</source>
            <translation>Error no. 24.13. The column title line has {N} fields instead of 33</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="28" />
            <source>Erreur n°30.3 La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 30.3 The line with the variant count and code is wrong:
{P}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="30" />
            <source>Erreur n°30.4 La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 30.4 The line with the variant count and code is wrong:
{P}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="32" />
            <source>Erreur n°30.5 La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 30.5 The line with the variant count and code is wrong:
{P}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="34" />
            <source>Erreur n°30.6 La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 30.6 The line with the variant count and code is wrong:
{P}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="36" />
            <source>Erreur n°30.7 La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 30.7 The line with the variant count and code is wrong:
{P}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="38" />
            <source>Erreur n°37. La ligne comportant le nombre et le code de variante est incorrecte :
{P}</source>
            <translation>Error no. 37. The line with the variant count and code is wrong:
{P}</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="41" />
            <source>Erreur n°24.14. Le nombre de champs trouvé (= {N}) pour lire les paramètres d'une couche est différent du nombre (= 33) de paramètres à lire ligne {P}
{Q}</source>
            <translation>Error no. 24.14. The number of fields found (= {N}) for a layer differs from the number of parameters to read (= 33), line {P}
{Q}</translation>
        </message>
        <message>
            <location filename="../teq/projetteqadmissible.cpp" line="159" />
            <source>Seule une couche bitumineuse de bibliothèque a une température et une fréquence.</source>
            <translation>Only a bituminous library layer has a temperature and a frequency.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqadmissible.cpp" line="161" />
            <source>Température refusée : un nombre entier de -15 à 60 °C est attendu.</source>
            <translation>Temperature refused: a whole number from -15 to 60 °C is expected.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqadmissible.cpp" line="163" />
            <source>Fréquence refusée : un nombre entier de 2 à 30 Hz est attendu.</source>
            <translation>Frequency refused: a whole number from 2 to 30 Hz is expected.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqadmissible.cpp" line="166" />
            <source>Refusé : hors de la table des modules du matériau.</source>
            <translation>Refused: outside the material&apos;s modulus table.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="38" />
            <source>Calcul non réalisé : seules les charges à jumelage sont traitées (la roue isolée ne l&apos;est pas).</source>
            <translation>Calculation not run: only twin-wheel loads are handled (the single wheel is not).</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="44" />
            <source>Calcul non réalisé : le rayon, la pression et l&apos;entraxe du jumelage doivent être positifs.</source>
            <translation>Calculation not run: the twin&apos;s radius, pressure and wheel spacing must be positive.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="48" />
            <source>Calcul non réalisé : la structure n&apos;a pas de couche.</source>
            <translation>Calculation not run: the structure has no layer.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="48" />
            <source>Calcul non réalisé : la structure donne %1 sous-couches de calcul, le noyau en accepte au plus %2. Réduisez le nombre ou l&apos;épaisseur des couches bitumineuses.</source>
            <translation>Calculation not run: the structure gives %1 calculation sub-layers, the kernel accepts at most %2. Reduce the number or the thickness of the bituminous layers.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="57" />
            <source>Calcul non réalisé : le module de la couche %1 doit être positif.</source>
            <translation>Calculation not run: the modulus of layer %1 must be positive.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Une température équivalente est plus froide que %1 °C, où s&apos;arrêtent les températures calculées : la courbe de dommage y va encore vers le dommage cumulé.</source>
            <translation>An equivalent temperature is colder than %1 °C, where the computed temperatures stop: the damage curve still goes towards the cumulated damage there.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>%1 à %2</source>
            <translation>%1 to %2</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Le dommage est le même de %1 à %2 °C : chacune de ces températures est équivalente.</source>
            <translation>The damage is the same from %1 to %2 °C: each of these temperatures is equivalent.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Une température équivalente est plus chaude que %1 °C, où s&apos;arrêtent les températures calculées : la courbe de dommage y va encore vers le dommage cumulé.</source>
            <translation>An equivalent temperature is warmer than %1 °C, where the computed temperatures stop: the damage curve still goes towards the cumulated damage there.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>La courbe de dommage n&apos;est pas monotone : plusieurs températures donnent le dommage cumulé.</source>
            <translation>The damage curve is not monotonic: several temperatures give the cumulated damage.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Aucune température de %1 à %2 °C ne donne le dommage cumulé.</source>
            <translation>No temperature from %1 to %2 °C gives the cumulated damage.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Donnees de calcul</source>
            <translation>Calculation data</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>i/tot ; Trafic</source>
            <translation>i/tot ; Traffic</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source> ;  Localisation ; Critere ; S_max ; d_elem</source>
            <translation> ;  Location ; Criterion ; S_max ; d_elem</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Milieu_du_jumelage</source>
            <translation>Twin_midpoint</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Roue</source>
            <translation>Wheel</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Resultats</source>
            <translation>Results</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Remarque ; </source>
            <translation>Note ; </translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Critere %1</source>
            <translation>Criterion %1</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Dommage maximal sous le milieu du jumelage</source>
            <translation>Maximum damage under the midpoint of the twin wheels</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Dommage maximal sous la roue</source>
            <translation>Maximum damage under the wheel</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Temperature ; Dommage </source>
            <translation>Temperature ; Damage </translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Les profils mettent la couche %1 (%2) jusqu&apos;à %3 °C, sous les températures où son module est donné (de %4 à %5 °C) : il y est prolongé en ligne droite.</source>
            <translation>The profiles take layer %1 (%2) down to %3 °C, below the temperatures its modulus is given at (%4 to %5 °C): there it is carried on in a straight line.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Les profils mettent la couche %1 (%2) jusqu&apos;à %3 °C, au-dessus des températures où son module est donné (de %4 à %5 °C) : il y reste celui de %5 °C.</source>
            <translation>The profiles take layer %1 (%2) up to %3 °C, above the temperatures its modulus is given at (%4 to %5 °C): there it stays at its %5 °C value.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" />
            <source>Les profils mettent la couche %1 (%2) jusqu&apos;à %3 °C, au-dessus des températures où son module est donné (de %4 à %5 °C) : il y est prolongé en ligne droite.</source>
            <translation>The profiles take layer %1 (%2) up to %3 °C, above the temperatures its modulus is given at (%4 to %5 °C): there it is carried on in a straight line.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="62" />
            <source>Calcul non réalisé : le matériau bitumineux de la couche %1 n&apos;est pas dans sa bibliothèque (pas de module E(θ) ni d&apos;ε6).</source>
            <translation>Calculation not run: the bituminous material of layer %1 is not in its library (no modulus E(θ) and no ε6).</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="72" />
            <source>Calcul non réalisé : le critère epsiT de la couche %1 demande un matériau bitumineux (ε6 selon la température).</source>
            <translation>Calculation not run: the epsiT criterion of layer %1 needs a bituminous material (ε6 depending on temperature).</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="76" />
            <source>Calcul non réalisé : la pente -1/b de la couche %1 doit être positive.</source>
            <translation>Calculation not run: the slope -1/b of layer %1 must be positive.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="82" />
            <source>Calcul non réalisé : les paramètres A et b du critère epsiZ de la couche %1 doivent être positif (A) et négatif (b).</source>
            <translation>Calculation not run: the parameters A and b of the epsiZ criterion of layer %1 must be positive (A) and negative (b).</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="112" />
            <source>Polynôme 3ème degré</source>
            <translation>3rd degree polynomial</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="112" />
            <source>√[E(θ)/E(10°C)]</source>
            <translation>√[E(θ)/E(10°C)]</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="113" />
            <source>Calcul non réalisé : la loi ε6(θ) « %1 » donne ε6 ≤ 0 à %2 °C pour la couche %3.</source>
            <translation>Calculation not run: the ε6(θ) law &quot;%1&quot; gives ε6 ≤ 0 at %2 °C for layer %3.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="117" />
            <source>Choisissez ses coefficients A, B, C et D pour que ε6(θ)/ε6(10°C) reste positif de %1 à %2 °C.</source>
            <translation>Choose its coefficients A, B, C and D so that ε6(θ)/ε6(10°C) stays positive from %1 to %2 °C.</translation>
        </message>
        <message>
            <location filename="../teq/projetteqdamage.cpp" line="122" />
            <source>Le matériau de la couche doit avoir un ε6 positif.</source>
            <translation>The layer&apos;s material must have a positive ε6.</translation>
        </message>
        <message>
            <location filename="../teq/teqstructuremessage.cpp" line="44" />
            <source>Erreur n°24.15. Le fichier s&apos;arrête à la ligne {N}, avant la fin de la structure (les couches annoncées et la ligne du nombre de variantes) : la structure affichée est conservée.</source>
            <translation>Error no. 24.15. The file ends at line {N}, before the end of the structure (the announced layers and the line of the number of variants): the structure shown is kept.</translation>
        </message>
        <message>
            <source> (ligne %1)</source>
            <translation> (line %1)</translation>
        </message>
        <message>
            <source> (couche %1 : hors assise, plan de calcul « Sup. »)</source>
            <translation> (layer %1: out of the base course, calculation plane &quot;Top&quot;)</translation>
        </message>
        <message>
            <source>Erreur n°24.16. Ligne {N}, les valeurs saisies d&apos;une couche sont illisibles : {Q}
{P}</source>
            <translation>Error no. 24.16. Line {N}, the typed values of a layer cannot be read: {Q}
{P}</translation>
        </message>
        <message>
            <source>« %1 », le numéro d&apos;une couche de 1 à %2, puis les noms des valeurs saisies, séparés par une tabulation</source>
            <translation>“%1”, the number of a layer from 1 to %2, then the names of the typed values, separated by a tab</translation>
        </message>
        <message>
            <source>la couche %1 est nommée une deuxième fois</source>
            <translation>layer %1 is named a second time</translation>
        </message>
        <message>
            <source>La bibliothèque de matériaux utilisateurs a changé depuis l&apos;enregistrement du fichier ; ses couches prennent ce qu&apos;elle donne maintenant, sauf les valeurs saisies, et la structure n&apos;est plus celle du fichier :</source>
            <translation>The user materials library has changed since the file was saved; its layers take what it now gives, except the typed values, and the structure is no longer the file&apos;s:</translation>
        </message>
    </context>
    <context>
        <name>TEq_calcul</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" />
            <source>Les données ont changé depuis le dernier calcul : cliquez sur « Calculer ».</source>
            <translation>The data have changed since the last calculation: click “Calculate”.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="34" />
            <source>Fichier non valide</source>
            <translation>File not valid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="51" />
            <source>Calculer</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="61" />
            <source>Texte</source>
            <translation>Text</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="61" />
            <source>Graphe</source>
            <translation>Graph</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="70" />
            <source>Exporter</source>
            <translation>Export</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" />
            <source>Les résultats n'ont pas pu être exportés dans ce fichier.</source>
            <translation>The results could not be exported to this file.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="76" />
            <source>Fichiers (*.csv)</source>
            <translation>Files (*.csv)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="76" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="161" />
            <source>Température [C]</source>
            <translation>Temperature [C]</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="162" />
            <source>Dommage [-]</source>
            <translation>Damage [-]</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="131" />
            <source>Température équivalente : %1</source>
            <translation>Equivalent temperature: %1</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="131" />
            <source>Pas de température équivalente entre -20 et 50 °C</source>
            <translation>No equivalent temperature between -20 and 50 °C</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" />
            <source>θeq = %1 à %2 °C</source>
            <translation>θeq = %1 to %2 °C</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="20" />
            <source>Fichier non chargé : aucun fichier de profils de température n'est chargé. Importez-en un à l'étape « θ(t,z) » (4), avec « Importer 1 » ou « Importer 2 ».</source>
            <translation>File not loaded: no temperature-profile file is loaded. Import one at step &quot;θ(t,z)&quot; (4), with &quot;Import 1&quot; or &quot;Import 2&quot;.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="31" />
            <source>Aucun critère à calculer.</source>
            <translation>No criterion to compute.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="74" />
            <source>Export des résultats</source>
            <translation>Export of the results</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/calcul/TEq_calcul.qml" line="95" />
            <source>Critère </source>
            <translation>Criterion </translation>
        </message>
    </context>
    <context>
        <name>TEq_epsi6</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/epsi6/TEq_epsi6.qml" line="61" />
            <source>Loi : </source>
            <translation>Law: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/epsi6/TEq_epsi6.qml" line="68" />
            <source>√[E(θ)/E(10°C)]</source>
            <translation>√[E(θ)/E(10°C)]</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/epsi6/TEq_epsi6.qml" line="68" />
            <source>Polynôme 3ème degré</source>
            <translation>3rd degree polynomial</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/epsi6/TEq_epsi6.qml" line="82" />
            <source>ε6(θ)/ε6(10°C) = A θ³ + B θ² + C θ + D</source>
            <translation>ε6(θ)/ε6(10°C) = A θ³ + B θ² + C θ + D</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/epsi6/TEq_epsi6.qml" line="125" />
            <source>Avec ces coefficients, ε6(θ) ≤ 0 à %1 °C : le calcul sera refusé. Choisissez A, B, C et D pour que la loi reste positive de -20 à 50 °C.</source>
            <translation>With these coefficients, ε6(θ) ≤ 0 at %1 °C: the calculation will be refused. Choose A, B, C and D so that the law stays positive from -20 to 50 °C.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/epsi6/TEq_epsi6.qml" line="185" />
            <source>θ (°C)</source>
            <translation>θ (°C)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/epsi6/TEq_epsi6.qml" line="90" />
            <source>ε6(θ)/ε6(10°C)</source>
            <translation>ε6(θ)/ε6(10°C)</translation>
        </message>
    </context>
    <context>
        <name>TEq_struct</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="32" />
            <source>Aucun</source>
            <translation>None</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="36" />
            <source>epsiT</source>
            <translation>epsiT</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="40" />
            <source>sigmaT</source>
            <translation>sigmaT</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="44" />
            <source>epsiZ</source>
            <translation>epsiZ</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="133" />
            <source>Sélection du fichier structure</source>
            <translation>Choose the structure file</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="135" />
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="155" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="135" />
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="155" />
            <source>Fichiers Texte (*.txt)</source>
            <translation>Text files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="135" />
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="155" />
            <source>Fichiers Structure (*.sru)</source>
            <translation>Structure files (*.sru)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="135" />
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="155" />
            <source>Fichiers data (*.dat)</source>
            <translation>Data files (*.dat)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="153" />
            <source>Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)</source>
            <translation>Choose the folder and name of the structure file to save (Vorel2 format)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="211" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="218" />
            <source>Nouvelle</source>
            <translation>New</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="218" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="218" />
            <source>Sauvegarder</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="218" />
            <source>Bibliothèque
structure</source>
            <translation>Structure
library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="232" />
            <source>Bibliothèque
matériaux</source>
            <translation>Materials
library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="252" />
            <source>Titre</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="269" />
            <source>Nombre de couches</source>
            <translation>Number of layers</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Epaisseur</source>
            <translation>Thickness</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Module</source>
            <translation>Modulus</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Nu</source>
            <translation>Nu</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>e6/s6/A</source>
            <translation>e6/s6/A</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>-1/b</source>
            <translation>-1/b</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Bibliothèque</source>
            <translation>Library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Matériau</source>
            <translation>Material</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Température</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Fréquence</source>
            <translation>Frequency</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Critère</source>
            <translation>Criterion</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="292" />
            <source>Plan</source>
            <translation>Plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="334" />
            <source>autre</source>
            <translation>other</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="355" />
            <source>infini</source>
            <translation>infinite</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="473" />
            <source>Sup.</source>
            <translation>Top</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="473" />
            <source>Inf.</source>
            <translation>Bottom</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="473" />
            <source>Sup.+Inf.</source>
            <translation>Top+Bottom</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="492" />
            <source>Nu(E(T,f))</source>
            <translation>Nu(E(T,f))</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" />
            <source>Sans effet sur le calcul : il donne toujours aux couches bitumineuses un coefficient de Poisson fonction de leur module.</source>
            <translation>No effect on the calculation: it always gives the bituminous layers a Poisson&apos;s ratio that follows their modulus.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="515" />
            <source>Affichage d'une nouvelle structure</source>
            <translation>Showing a new structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="516" />
            <source>Avant de générer une nouvelle structure, voulez-vous sauvegarder celle actuellement affichée ?</source>
            <translation>Before generating a new structure, do you want to save the one currently shown?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="529" />
            <source>A lire</source>
            <translation>Read me</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/structure/TEq_struct.qml" line="536" />
            <source>Les paramètres mécaniques des matériaux proviennent du catalogue 1998</source>
            <translation>The mechanical parameters of the materials come from the 1998 catalogue</translation>
        </message>
        <message>
            <source>La structure n&apos;a pas pu être enregistrée dans ce fichier.</source>
            <translation>The structure could not be saved to this file.</translation>
        </message>
        <message>
            <source>Lecture impossible du fichier %1</source>
            <translation>The file %1 cannot be read</translation>
        </message>
        <message>
            <source>Avertissement</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Des problèmes ont été rencontrés lors de la lecture du fichier %1</source>
            <translation>Problems were met while reading the file %1</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>TEq_theta</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="20" />
            <source>Températures</source>
            <translation>Temperatures</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="22" />
            <source>Fichiers (*.txt)</source>
            <translation>Files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="22" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="53" />
            <source>θ(t,z)</source>
            <translation>θ(t,z)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="62" />
            <source>Importer 1</source>
            <translation>Import 1</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="69" />
            <source>Importer 2</source>
            <translation>Import 2</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="86" />
            <source>Visualiser</source>
            <translation>View</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Fichier :</source>
            <translation>File:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Etat :</source>
            <translation>State:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Nombre de profils :</source>
            <translation>Number of profiles:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Nombre de niveaux :</source>
            <translation>Number of depths:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Prof. min. :</source>
            <translation>Min. depth:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Prof. max. :</source>
            <translation>Max. depth:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Date de début :</source>
            <translation>First date:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="103" />
            <source>Date de fin :</source>
            <translation>Last date:</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="129" />
            <source>Chargé</source>
            <translation>Loaded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="129" />
            <source>Non chargé</source>
            <translation>Not loaded</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/theta/TEq_theta.qml" line="155" />
            <source>Fichier de températures refusé</source>
            <translation>Temperature file refused</translation>
        </message>
    </context>
    <context>
        <name>TEq_traficJ</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="56" />
            <source>Trafic(t)</source>
            <translation>Traffic(t)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="65" />
            <source>Importer</source>
            <translation>Import</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="68" />
            <source>Sélection des répertoire et nom du fichier de données de trafic(t) à importer</source>
            <translation>Choose the traffic(t) data file to import</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="70" />
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="90" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="70" />
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="90" />
            <source>Fichiers Texte (*.txt)</source>
            <translation>Text files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="70" />
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="90" />
            <source>Fichiers Trafic t (*.trt)</source>
            <translation>Traffic t files (*.trt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="70" />
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="90" />
            <source>Fichiers data (*.dat)</source>
            <translation>Data files (*.dat)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="85" />
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="88" />
            <source>Sélection du répertoire et du nom du fichier de trafic(t) à sauvegarder</source>
            <translation>Choose the folder and name of the traffic(t) file to save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="106" />
            <source>Exemple %1</source>
            <translation>Example %1</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="139" />
            <source>Nombre de plages horaires</source>
            <translation>Number of time slots</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="162" />
            <source>TJ (PL)</source>
            <translation>Daily (HV)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="185" />
            <source>Option week-end</source>
            <translation>Week-end option</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="199" />
            <source>Taux sam. (%)</source>
            <translation>Sat. rate (%)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="225" />
            <source>Taux dim. (%)</source>
            <translation>Sun. rate (%)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="261" />
            <source>Plage</source>
            <translation>Slot</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="261" />
            <source>H1 (h)</source>
            <translation>H1 (h)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="261" />
            <source>H2 (h)</source>
            <translation>H2 (h)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="261" />
            <source>Taux (%)</source>
            <translation>Share (%)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="261" />
            <source>Trafic (PL)</source>
            <translation>Traffic (HV)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="261" />
            <source>Samedi (PL)</source>
            <translation>Saturday (HV)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="261" />
            <source>Dimanche (PL)</source>
            <translation>Sunday (HV)</translation>
        </message>
        <message>
            <source>%1 PL</source>
            <translation>%1 HV</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" />
            <source>Le trafic n'a pas pu être enregistré dans ce fichier.</source>
            <translation>The traffic could not be saved to this file.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="1" />
            <source>Le trafic n&apos;a pas été importé.</source>
            <translation>The traffic was not imported.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="1" />
            <source>Fichier de trafic refusé</source>
            <translation>Traffic file refused</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/trafic/TEq_traficJ.qml" line="1" />
            <source>Fichier :</source>
            <translation>File:</translation>
        </message>
    </context>
    <context>
        <name>TEq_win</name>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="48" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="50" />
            <source>Charge</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="52" />
            <source>Trafic(t)</source>
            <translation>Traffic(t)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="54" />
            <source>θ(t,z)</source>
            <translation>θ(t,z)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="56" />
            <source>ε6(θ)</source>
            <translation>ε6(θ)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="58" />
            <source>Calcul</source>
            <translation>Calculation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="77" />
            <source>Load : au moins deux paramètres doivent être configurés.</source>
            <translation>Load: at least two parameters must be set.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="78" />
            <source>Load : longueur de l'entraxe nulle.</source>
            <translation>Load: the wheel spacing is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="79" />
            <source>Load : rayon nul.</source>
            <translation>Load: the radius is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="80" />
            <source>Load : pression nulle.</source>
            <translation>Load: the pressure is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="81" />
            <source>Load : poids/roue nul.</source>
            <translation>Load: the wheel weight is zero.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="83" />
            <source>La charge est invalide</source>
            <translation>The load is invalid</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="148" />
            <source>Température équivalente</source>
            <translation>Equivalent temperature</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="157" />
            <source>Accueil</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="250" />
            <source>Projet</source>
            <translation>Project</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="256" />
            <source>Charger</source>
            <translation>Load</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="256" />
            <source>Enregistrer</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="256" />
            <source>Enregistrer sous</source>
            <translation>Save as</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="269" />
            <source>Guides 2019</source>
            <translation>2019 guides</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="277" />
            <source>Interfaces</source>
            <translation>Interfaces</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="288" />
            <source>Hors section courante</source>
            <translation>Outside the main carriageway</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="304" />
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="315" />
            <source>Attention</source>
            <translation>Warning</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MDR/TEq/TEq_win.qml" line="305" />
            <source>Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?</source>
            <translation>Unsaved changes will be lost. Do you really want to continue?</translation>
        </message>
    </context>
    <context>
        <name>TrafficData</name>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le fichier n&apos;a pas pu être ouvert.</source>
            <translation>The file could not be opened.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : « %2 » attendu ; ce n&apos;est pas un fichier de trafic par plages.</source>
            <translation>Line %1: &quot;%2&quot; expected; this is not a traffic file by time slots.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : « %2 » n&apos;est pas un nombre entier.</source>
            <translation>Line %1: &quot;%2&quot; is not a whole number.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : « %2 » n&apos;est pas un nombre écrit avec un point décimal.</source>
            <translation>Line %1: &quot;%2&quot; is not a number written with a decimal point.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le fichier s&apos;arrête à la ligne %1, avant la ligne des plages : il est incomplet.</source>
            <translation>The file ends at line %1, before the line of the slots: it is incomplete.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : %2 champs séparés par des tabulations au lieu de %3.</source>
            <translation>Line %1: %2 tab-separated fields instead of %3.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le fichier s&apos;arrête avant d&apos;avoir donné les lignes H1, H2, Taux et Trafic de toutes les plages : il est incomplet.</source>
            <translation>The file ends before giving the H1, H2, Taux and Trafic lines of every slot: it is incomplete.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : une valeur est vide alors qu&apos;un nombre est attendu.</source>
            <translation>Line %1: a value is empty where a number is expected.</translation>
        </message>
        <message>
            <source>le trafic journalier de %1 PL n&apos;est pas un trafic %2, que le fichier relit</source>
            <translation>the daily traffic of %1 HV is not a traffic %2, which the file reads back</translation>
        </message>
        <message>
            <source>Ligne %1 : %2 n&apos;est pas %3 %4.</source>
            <translation>Line %1: %2 is not %3 %4.</translation>
        </message>
        <message>
            <source>un trafic journalier</source>
            <translation>a daily traffic</translation>
        </message>
        <message>
            <source>un taux du week-end</source>
            <translation>a week-end rate</translation>
        </message>
        <message>
            <source>une heure</source>
            <translation>an hour</translation>
        </message>
        <message>
            <source>Ligne %1 : le taux de la plage %2, %3 %, ne correspond pas à son trafic de %4 PL sur %5 PL par jour (%6 %).</source>
            <translation>Line %1: the rate of slot %2, %3 %, does not match its traffic of %4 HV out of %5 HV a day (%6 %).</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la plage %2 finit à %3 h, sans durée après son début à %4 h ; ses poids lourds n&apos;auraient aucune heure où passer.</source>
            <translation>Line %1: slot %2 ends at %3 h, with no time after its start at %4 h; its heavy vehicles would have no hour to pass in.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la plage %2 commence à %3 h, avant la fin de la plage %4 à %5 h ; chaque plage commence où finit la précédente, dans l&apos;ordre des heures.</source>
            <translation>Line %1: slot %2 starts at %3 h, before slot %4 ends at %5 h; each slot starts where the one before ends, in the order of the hours.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la plage %2 commence à %3 h, après la fin de la plage %4 à %5 h ; chaque plage commence où finit la précédente, dans l&apos;ordre des heures.</source>
            <translation>Line %1: slot %2 starts at %3 h, after slot %4 ends at %5 h; each slot starts where the one before ends, in the order of the hours.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>La valeur %1 est conservée.</source>
            <translation>The value %1 is kept.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Plage %1 : « %2 » n&apos;est pas un nombre fini ; un taux va %3.</source>
            <translation>Slot %1: &quot;%2&quot; is not a finite number; a share goes %3.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Plage %1 : un taux de %2 % dépasse la journée entière ; un taux va %3.</source>
            <translation>Slot %1: a share of %2 % is more than the whole day; a share goes %3.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Plage %1 : « %2 » n&apos;est pas un nombre fini ; le trafic d&apos;une plage va %3, le trafic journalier.</source>
            <translation>Slot %1: &quot;%2&quot; is not a finite number; the traffic of a slot goes %3, the daily traffic.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Plage %1 : %2 PL dépassent le trafic journalier ; le trafic d&apos;une plage va %3.</source>
            <translation>Slot %1: %2 HV exceed the daily traffic; the traffic of a slot goes %3.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Plages %1 et %2 : %3 PL comptés pour %4 PL donnés.</source>
            <translation>Slots %1 and %2: %3 HV counted out of %4 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Plage %1 : %2 PL comptés pour %3 PL donnés.</source>
            <translation>Slot %1: %2 HV counted out of %3 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le samedi, plages %1 et %2 : %3 PL comptés pour %4 PL donnés.</source>
            <translation>On Saturdays, slots %1 and %2: %3 HV counted out of %4 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le samedi, plage %1 : %2 PL comptés pour %3 PL donnés.</source>
            <translation>On Saturdays, slot %1: %2 HV counted out of %3 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le dimanche, plages %1 et %2 : %3 PL comptés pour %4 PL donnés.</source>
            <translation>On Sundays, slots %1 and %2: %3 HV counted out of %4 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le dimanche, plage %1 : %2 PL comptés pour %3 PL donnés.</source>
            <translation>On Sundays, slot %1: %2 HV counted out of %3 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>En semaine, plages %1 et %2 : %3 PL comptés pour %4 PL donnés.</source>
            <translation>On weekdays, slots %1 and %2: %3 HV counted out of %4 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>En semaine, plage %1 : %2 PL comptés pour %3 PL donnés.</source>
            <translation>On weekdays, slot %1: %2 HV counted out of %3 HV given.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Le calcul compte les poids lourds entiers de chaque heure.</source>
            <translation>The calculation counts the whole heavy vehicles of each hour.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : %2 plages horaires ; un fichier en compte %3 ou %4, comme la liste de la page.</source>
            <translation>Line %1: %2 time slots; a file has %3 or %4, as the page&apos;s list offers.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : %2 n&apos;est pas une option week-end : 0 (non sélectionnée) ou 1 (sélectionnée).</source>
            <translation>Line %1: %2 is not a week-end option: 0 (not selected) or 1 (selected).</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la ligne « %2 » est donnée une deuxième fois, après la ligne %3 ; chaque ligne de plages n&apos;est donnée qu&apos;une fois.</source>
            <translation>Line %1: the line &quot;%2&quot; is given a second time, after line %3; each slot line is given once only.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>un taux de plage</source>
            <translation>a slot share</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>un trafic de plage (au plus le trafic journalier)</source>
            <translation>a slot traffic (at most the daily traffic)</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la plage 1 commence à %2 h, après le début de la journée à 0 h ; les plages couvrent la journée, de 0 à 24 h, chacune commençant où finit la précédente.</source>
            <translation>Line %1: slot 1 starts at %2 h, after the start of the day at 0 h; the slots cover the day, from 0 to 24 h, each starting where the one before ends.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la plage %2 finit à %3 h, avant la fin de la journée à 24 h ; les plages couvrent la journée, de 0 à 24 h, chacune commençant où finit la précédente.</source>
            <translation>Line %1: slot %2 ends at %3 h, before the end of the day at 24 h; the slots cover the day, from 0 to 24 h, each starting where the one before ends.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la plage %2 donne %3 PL le samedi d&apos;après son trafic et le taux du samedi ; le fichier en donne %4.</source>
            <translation>Line %1: slot %2 gives %3 HV on Saturdays from its traffic and the Saturday rate; the file gives %4.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : la plage %2 donne %3 PL le dimanche d&apos;après son trafic et le taux du dimanche ; le fichier en donne %4.</source>
            <translation>Line %1: slot %2 gives %3 HV on Sundays from its traffic and the Sunday rate; the file gives %4.</translation>
        </message>
        <message>
            <location filename="../teq/trafficdata.cpp" line="1" />
            <source>Ligne %1 : « %2 » n&apos;est pas un nombre fini.</source>
            <translation>Line %1: &quot;%2&quot; is not a finite number.</translation>
        </message>
    </context>
    <context>
        <name>ProjetAero</name>
        <message>
            <source>couche %1 : %2 est absent de %3</source>
            <translation>layer %1: %2 is missing from %3</translation>
        </message>
        <message>
            <source>couche %1 : %2 de la bibliothèque %3, qui n&apos;est pas chargée</source>
            <translation>layer %1: %2 of the library %3, which is not loaded</translation>
        </message>
        <message>
            <source>Couches concernées : %1</source>
            <translation>Layers concerned: %1</translation>
        </message>
        <message>
            <source>la couche %1 a la valeur saisie %2 = %3 : le fichier ne garde pas cette valeur, qui serait relue %4</source>
            <translation>layer %1 has the typed value %2 = %3: the file does not keep this value, which would be read back as %4</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source> couche </source>
            <translation> layer </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source> dommages cumulés</source>
            <translation> cumulated damage</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source> résultat </source>
            <translation> result </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source> valeur </source>
            <translation> value </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source> à </source>
            <translation> at </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source># Avion : </source>
            <translation># Aircraft: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source># Résultat : </source>
            <translation># Result: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Abscisse : </source>
            <translation>Abscissa: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Balayage</source>
            <translation>Wander</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Code de variante (0: pas de variante, 1: épaisseur, 2: module E) :	</source>
            <translation>Variant code (0: no variant, 1: thickness, 2: modulus E):	</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Couche : </source>
            <translation>Layer: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Direction : </source>
            <translation>Direction: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Dommages</source>
            <translation>Damage</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Nombre d'avions :	</source>
            <translation>Number of aircraft:	</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Nombre de couches :	</source>
            <translation>Number of layers:	</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Nombre de variantes :	</source>
            <translation>Number of variants:	</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Optimisation</source>
            <translation>Optimisation</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Ordonné : </source>
            <translation>Ordinate: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Plan : </source>
            <translation>Plane: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Résultats détaillés en un point</source>
            <translation>Detailed results at a point</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Résultats détaillés suivant un plan</source>
            <translation>Detailed results over a plane</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Résultats détaillés suivant une ligne</source>
            <translation>Detailed results along a line</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Sorties de l'optimisation : </source>
            <translation>Optimisation output: </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Structure</source>
            <translation>Structure</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Trafic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>Vorel 2 Aéronautique</source>
            <translation>Vorel 2 Airfield</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>avec</source>
            <translation>with</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>avion </source>
            <translation>aircraft </translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>dd/MM/yyyy</source>
            <translation>dd/MM/yyyy</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>hh:mm:ss</source>
            <translation>hh:mm:ss</translation>
        </message>
        <message>
            <location filename="../airfield/projetaeroexports.cpp" line="1" />
            <source>sans</source>
            <translation>without</translation>
        </message>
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
        <message>
            <location filename="../airfield/projetaero.cpp" />
            <source>Couche %1 (%2) : le critère σT n&apos;a pas de loi d&apos;endommagement sous les avions (seuls εT et εZ sont comptés). Le calcul est arrêté : choisissez le critère « Aucun » pour cette couche sur la page Structure.</source>
            <translation>Layer %1 (%2): the σT criterion has no damage law under aircraft (only εT and εZ are counted). The calculation is stopped: choose the criterion “None” for this layer on the Structure page.</translation>
        </message>
        <message>
            <location filename="../airfield/projetaero.cpp" />
            <source>Couche %1 (%2) : son critère n&apos;a pas toutes ses valeurs admissibles (manque : %3). Le calcul est arrêté : choisissez de nouveau son matériau ou saisissez ces valeurs sur la page Structure.</source>
            <translation>Layer %1 (%2): its criterion lacks admissible values (missing: %3). The calculation is stopped: choose its material again or type these values on the Structure page.</translation>
        </message>
        <message>
            <location filename="../airfield/projetaero.cpp" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
        <message>
            <location filename="../airfield/projetaero.cpp" line="488" />
            <source>ACR à cette masse calculé hors de la table de l'avion.</source>
            <translation>ACR at this mass computed outside the aircraft's table.</translation>
        </message>
        <message>
            <location filename="../airfield/projetaero.cpp" line="490" />
            <source>ACR à cette masse extrapolé au-delà de la table de l'avion.</source>
            <translation>ACR at this mass extrapolated beyond the aircraft's table.</translation>
        </message>
        <message>
            <location filename="../airfield/projetaero.cpp" line="492" />
            <source>Dommage 1 non atteint à cette masse : la masse admissible et le PCR sont plus élevés.</source>
            <translation>Damage 1 not reached at this mass: the allowable mass and the PCR are higher.</translation>
        </message>
        <message>
            <location filename="../airfield/projetaero.cpp" line="494" />
            <source>Dommage 1 non atteint à cette masse : la masse admissible et le PCR sont plus faibles.</source>
            <translation>Damage 1 not reached at this mass: the allowable mass and the PCR are lower.</translation>
        </message>
        <message>
            <location filename="../airfield/projetaero.cpp" line="484" />
            <source>Masse admissible de l'avion critique (%1) : %2 t, au-delà de sa masse maximale (%3 t).</source>
            <translation>Allowable mass of the critical aircraft (%1): %2 t, above its maximum mass (%3 t).</translation>
        </message>
        <message>
            <source>Projet %1</source>
            <translation>Project %1</translation>
        </message>
        <message>
            <source>Valeur maximale atteinte : </source>
            <translation>Maximum value reached: </translation>
        </message>
        <message>
            <source>Valeur minimale atteinte : </source>
            <translation>Minimum value reached: </translation>
        </message>
        <message>
            <source>Optimisation réussie. Valeur trouvée : </source>
            <translation>Optimisation succeeded. Value found: </translation>
        </message>
        <message>
            <source>Fin du calcul PCR. Valeur trouvée : </source>
            <translation>End of the PCR calculation. Value found: </translation>
        </message>
        <message>
            <source>un avion du trafic est absent du catalogue</source>
            <translation>an aircraft of the traffic is not in the catalogue</translation>
        </message>
        <message>
            <source>une masse</source>
            <translation>a mass</translation>
        </message>
        <message>
            <source>un taux d&apos;accroissement</source>
            <translation>a growth rate</translation>
        </message>
        <message>
            <source>un balayage</source>
            <translation>a wander</translation>
        </message>
        <message>
            <source>une vitesse</source>
            <translation>a speed</translation>
        </message>
        <message>
            <source>une température équivalente</source>
            <translation>an equivalent temperature</translation>
        </message>
        <message>
            <source>l&apos;avion %1 (%2) du trafic admissible</source>
            <translation>aircraft %1 (%2) of the admissible traffic</translation>
        </message>
        <message>
            <source>l&apos;avion %1 (%2) du trafic</source>
            <translation>aircraft %1 (%2) of the traffic</translation>
        </message>
        <message>
            <source>%1 a %2 de %3 : le fichier ne garde pas cette valeur, qui serait relue %4</source>
            <translation>%1 has %2 of %3: the file does not keep this value, which would be read back as %4</translation>
        </message>
        <message>
            <source>le projet ne serait pas relu tel qu&apos;il est</source>
            <translation>the project would not be read back as it is</translation>
        </message>
        <message>
            <source>la couche %1 a la classe Kc(RseR) %2 : le fichier la relirait %3</source>
            <translation>layer %1 has the Kc(RseR) class %2: the file would read it back as %3</translation>
        </message>
        <message>
            <source>la couche %1 a les valeurs saisies « %2 » : le fichier la relirait avec « %3 »</source>
            <translation>layer %1 has the typed values “%2”: the file would read it back with “%3”</translation>
        </message>
    </context>
    <context>
        <name>AeroReport</name>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" line="31" />
            <source>La note n'a pas pu être écrite.</source>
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
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" />
            <source>La note est écrite dans le répertoire du projet : enregistrez d&apos;abord le projet (menu, « Enregistrer »), puis générez la note.</source>
            <translation>The note is written in the project&apos;s folder: save the project first (menu, “Save”), then generate the note.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/param/AeroReport.qml" />
            <source>La note n&apos;a pas pu être écrite dans le répertoire du projet « %1 » : vérifiez que ce répertoire existe et qu&apos;on peut y écrire, ou enregistrez le projet dans un autre répertoire (menu, « Enregistrer sous »).</source>
            <translation>The note could not be written in the project&apos;s folder “%1”: check that this folder exists and can be written to, or save the project in another folder (menu, “Save as”).</translation>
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
            <source>Emplacement du fichier d'exportation </source>
            <translation>Location of the export file </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="290" />
            <source>Fichiers (*.txt)</source>
            <translation>Files (*.txt)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/AeroSettings.qml" line="290" />
            <source>Tous les fichiers (*)</source>
            <translation>All files (*)</translation>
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
            <source>la couche prend les valeurs que son matériau donne maintenant</source>
            <translation>the layer takes the values its material now gives</translation>
        </message>
        <message>
            <source>La bibliothèque de matériaux utilisateurs ne donne plus les valeurs que le projet a enregistrées ; le projet, modifié, prend celles qu&apos;elle donne :</source>
            <translation>The user material library no longer gives the values the project saved; the project, modified, takes those it gives:</translation>
        </message>
        <message>
            <source>non renseignée</source>
            <translation>not given</translation>
        </message>
        <message>
            <source>,</source>
            <extracomment>The decimal mark of the numbers the airfield structure page says.</extracomment>
            <translation>.</translation>
        </message>
        <message>
            <source>Couche %1 (%2, %3 mm) supprimée : 0 saisi sur la couche %4 retire la couche de gnt au-dessus de la plate-forme ; la couche %4 prend %5 mm.</source>
            <translation>Layer %1 (%2, %3 mm) removed: 0 typed on layer %4 takes away the gnt layer above the platform; layer %4 takes %5 mm.</translation>
        </message>
        <message>
            <source>Couche %1 (%2, %3 mm) supprimée : 0 saisi sur la couche de gnt au-dessus de la plate-forme la retire.</source>
            <translation>Layer %1 (%2, %3 mm) removed: 0 typed on the gnt layer above the platform takes it away.</translation>
        </message>
        <message>
            <source>Couche %1 (%2) : %3 mm portés à %4 mm, l&apos;épaisseur la plus faible de la seule couche entre les couches bitumineuses et la plate-forme.</source>
            <translation>Layer %1 (%2): %3 mm raised to %4 mm, the least thickness of the only layer between the bituminous layers and the platform.</translation>
        </message>
        <message>
            <source>%1 : le fichier du projet garde %2 chiffres significatifs et relirait %3 ; la valeur %4 est conservée.</source>
            <translation>%1: the project file keeps %2 significant digits and would read back %3; the value %4 is kept.</translation>
        </message>
        <message>
            <source>Couche %1 : %2 ; elle prend le matériau %3 de %4 et ses valeurs.</source>
            <translation>Layer %1: %2; it takes the material %3 of %4 and its values.</translation>
        </message>
        <message>
            <source>Vérification statique : aucune couche ne peut être ajoutée ni supprimée.</source>
            <translation>Static check: no layer can be added or removed.</translation>
        </message>
        <message>
            <source>Dimensionnement : trois couches bitumineuses au plus ; aucune couche ne peut être ajoutée.</source>
            <translation>Design: three bituminous layers at most; no layer can be added.</translation>
        </message>
        <message>
            <source>Dimensionnement : le « + » de la première couche ajoute une couche bitumineuse, trois au plus.</source>
            <translation>Design: the “+” of the first layer adds a bituminous layer, three at most.</translation>
        </message>
        <message>
            <source>Dimensionnement : seules les couches bitumineuses sous la première peuvent être supprimées.</source>
            <translation>Design: only the bituminous layers below the first one can be removed.</translation>
        </message>
        <message>
            <source>Dimensionnement : une seule couche bitumineuse ; aucune couche ne peut être supprimée.</source>
            <translation>Design: a single bituminous layer; no layer can be removed.</translation>
        </message>
        <message>
            <source>%1 couches au plus : aucune couche ne peut être ajoutée.</source>
            <translation>%1 layers at most: no layer can be added.</translation>
        </message>
        <message>
            <source>2 couches au moins : aucune couche ne peut être supprimée.</source>
            <translation>2 layers at least: no layer can be removed.</translation>
        </message>
        <message>
            <location filename="../airfield/aerostructuremodel.cpp" line="661" />
            <source>Autre</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>Le substratum rigide reste la dernière couche : il s&apos;ajoute et se retire par son interrupteur.</source>
            <translation>The rigid bedrock stays the last layer: it is added and removed with its switch.</translation>
        </message>
        <message>
            <source>Couche %1 (%2) : %3.</source>
            <translation>Layer %1 (%2): %3.</translation>
        </message>
        <message>
            <source>Risque</source>
            <translation>Risk</translation>
        </message>
        <message>
            <source>Couche %1 : %2, donnés pour %3, ne valent pas pour %4 ; la couche prend les valeurs de son nouveau matériau.</source>
            <translation>Layer %1: %2, given for %3, do not hold for %4; the layer takes the values of its new material.</translation>
        </message>
        <message>
            <source>%1 : Kc de 1 à 1,5</source>
            <translation>%1: Kc from 1 to 1.5</translation>
        </message>
        <message>
            <source>%1 : Kc de 1,3 à 2</source>
            <translation>%1: Kc from 1.3 to 2</translation>
        </message>
        <message>
            <source>%1 %2 (bibliothèque %3)</source>
            <translation>%1 %2 (library %3)</translation>
        </message>
        <message>
            <source>Module</source>
            <translation>Modulus</translation>
        </message>
        <message>
            <source>Nu</source>
            <translation>Nu</translation>
        </message>
        <message>
            <source>la couche prend : %1</source>
            <translation>the layer takes: %1</translation>
        </message>
        <message>
            <source>valeurs saisies gardées : %1</source>
            <translation>typed values kept: %1</translation>
        </message>
        <message>
            <source>%1 : le risque (%) est un nombre de %2 à %3, les risques que la méthode évalue</source>
            <translation>%1: the risk (%) is a number from %2 to %3, the risks the method evaluates</translation>
        </message>
        <message>
            <source>%1 est hors de l&apos;intervalle [%2 ; %3] (m)</source>
            <translation>%1 is outside the range [%2; %3] (m)</translation>
        </message>
        <message>
            <source>%1 est hors de l&apos;intervalle [%2 ; %3], où %4 garde un sens dans la loi d&apos;endommagement</source>
            <translation>%1 is outside the range [%2; %3], in which %4 keeps a meaning in the damage law</translation>
        </message>
        <message>
            <source>%1 est hors de l&apos;intervalle [%2 ; %3]</source>
            <translation>%1 is outside the range [%2; %3]</translation>
        </message>
        <message>
            <source>%1 est hors de l&apos;intervalle ]%2 ; %3]</source>
            <translation>%1 is outside the range ]%2; %3]</translation>
        </message>
        <message>
            <source>%1 ; la valeur %2 est conservée.</source>
            <translation>%1; the value %2 is kept.</translation>
        </message>
        <message>
            <source>%1 : la valeur %2 est conservée.</source>
            <translation>%1: the value %2 is kept.</translation>
        </message>
        <message>
            <source>%1 de %2 remplacé par %3 de %4</source>
            <translation>%1 of %2 replaced by %3 of %4</translation>
        </message>
        <message>
            <source>valeurs saisies pour %1 abandonnées : %2</source>
            <translation>values typed for %1 dropped: %2</translation>
        </message>
        <message>
            <source>Couche %1 : %2.</source>
            <translation>Layer %1: %2.</translation>
        </message>
        <message>
            <source>Le projet est ouvert sans sa bibliothèque de matériaux utilisateurs : les couches qui en tenaient leur matériau prennent eb-bbsg1 de NFP98-086 2019, et le projet est modifié :</source>
            <translation>The project is opened without its user material library: the layers that took their material from it take eb-bbsg1 of NFP98-086 2019, and the project is modified:</translation>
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
            <source>Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?</source>
            <translation>Unsaved changes will be lost. Do you really want to continue?</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="103" />
            <source>L'utilisation des structures sans couche de base bitumineuse est réservée aux faibles trafics 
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
            <source>L'enregistrement du projet a échoué.</source>
            <translation>The project could not be saved.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" line="109" />
            <source>Le fichier projet n'a pas pu être lu.</source>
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
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" />
            <source>Exporté : </source>
            <translation>Exported: </translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/DA_win.qml" />
            <source>L'exportation a échoué.</source>
            <translation>The export failed.</translation>
        </message>
        <message>
            <source>Dimensionnement</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>Passer en dimensionnement remplace la structure par la structure par défaut : les couches, leurs matériaux, le substratum rigide et les valeurs saisies de la structure affichée seront perdus.</source>
            <translation>Switching to design replaces the structure by the default structure: the layers, their materials, the rigid bedrock and the typed values of the structure shown will be lost.</translation>
        </message>
        <message>
            <source>Quitter le dimensionnement remplace la structure par la structure par défaut : les couches, leurs matériaux, le substratum rigide et les valeurs saisies de la structure affichée seront perdus.</source>
            <translation>Leaving design replaces the structure by the default structure: the layers, their materials, the rigid bedrock and the typed values of the structure shown will be lost.</translation>
        </message>
        <message>
            <source>Voulez-vous enregistrer le projet avant ?</source>
            <translation>Do you want to save the project first?</translation>
        </message>
    </context>
    <context>
        <name>MA_dommages</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="39" />
            <source>plan inférieur</source>
            <translation>bottom plane</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" line="39" />
            <source>plan supérieur</source>
            <translation>top plane</translation>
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
        <message>
            <location filename="../qml/ihm/MA/mech/MA_dommages.qml" />
            <source>Le trafic n&apos;a aucun mouvement : son dommage est nul. Donnez les mouvements des avions dans la page « Trafic ».</source>
            <translation>The traffic has no movement: its damage is nil. Give the aircraft&apos;s movements on the “Traffic” page.</translation>
        </message>
    </context>
    <context>
        <name>MA_optimisation</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="48" />
            <source>La couche à optimiser choisie n'est plus proposée : choisissez-en une.</source>
            <translation>The layer chosen to optimise is no longer offered: choose one.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="51" />
            <source>Le plan visé choisi n'est plus calculé : choisissez-en un.</source>
            <translation>The target plane chosen is no longer calculated: choose one.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="100" />
            <source>Choisissez la couche à optimiser.</source>
            <translation>Choose the layer to optimise.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="100" />
            <source>Choisissez le plan visé.</source>
            <translation>Choose the target plane.</translation>
        </message>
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
            <translation>bottom</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="50" />
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="128" />
            <source>supérieur</source>
            <translation>top</translation>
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
            <source>Lancer l'optimisation</source>
            <translation>Start the optimisation</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" line="202" />
            <source>Inclure dans l'historique</source>
            <translation>Include in the history</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" />
            <source>L'optimisation n'a pas pu être ajoutée à l'historique.</source>
            <translation>The optimisation could not be added to the history.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_optimisation.qml" />
            <source>Les données ont changé depuis la dernière optimisation : relancez-la pour en avoir le résultat.</source>
            <translation>The data have changed since the last optimisation: run it again for its result.</translation>
        </message>
    </context>
    <context>
        <name>MA_resultats</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="200" />
            <source>Les données du calcul ont changé (structure, trafic ou paramètres) : les résultats affichés sont partis, refaites-les.</source>
            <translation>The calculation data have changed (structure, traffic or settings): the results shown are gone, make them again.</translation>
        </message>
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
            <translation>top</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="199" />
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" line="513" />
            <source>inférieur</source>
            <translation>bottom</translation>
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
        <message>
            <location filename="../qml/ihm/MA/mech/MA_resultats.qml" />
            <source>Calcul des résultats suivant un plan</source>
            <translation>Computing the results in a plane</translation>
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
            <source>Dimensionnement d'une chaussée souple neuve selon la méthode rationnelle de dimensionnement</source>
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
        <message>
            <location filename="../qml/ihm/MA/starter/MA_starter.qml" />
            <source>Le projet n&apos;a pas pu être ouvert</source>
            <translation>The project could not be opened</translation>
        </message>
    </context>
    <context>
        <name>MA_struct</name>
        <message>
            <source>%1 : la valeur %2 est conservée.</source>
            <translation>%1: the value %2 is kept.</translation>
        </message>
        <message>
            <source>non renseignée</source>
            <translation>not given</translation>
        </message>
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
            <translation>top</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" line="297" />
            <source>inférieur</source>
            <translation>bottom</translation>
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
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" />
            <source>Bibliothèque matériaux</source>
            <translation>Material library</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_struct.qml" />
            <source>La structure n'a pas pu être ajoutée à l'historique.</source>
            <translation>The structure could not be added to the history.</translation>
        </message>
    </context>
    <context>
        <name>MA_trafic</name>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/jour</source>
            <translation>Movements/day</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/semaine</source>
            <translation>Movements/week</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/mois</source>
            <translation>Movements/month</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts/année</source>
            <translation>Movements/year</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" line="19" />
            <source>Mvts cumulés</source>
            <translation>Cumulated movements</translation>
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
        <message>
            <location filename="../qml/ihm/MA/mech/MA_trafic.qml" />
            <source>Le trafic n'a pas pu être ajouté à l'historique.</source>
            <translation>The traffic could not be added to the history.</translation>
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
            <source>Fin d'opération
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
            <location filename="../qml/ihm/MA/pcr/PCR_admissibilite.qml" line="52" />
            <source>Les données ont changé depuis le dernier calcul : l'admissibilité est à calculer de nouveau.</source>
            <translation>The data have changed since the last calculation: the admissibility must be calculated again.</translation>
        </message>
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
            <translation>Residual life</translation>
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
            <translation>Residual life</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="1" />
            <source>Le fichier du projet garde le PCR, pas la durée de vie résiduelle : « %1 » la calcule de nouveau.</source>
            <translation>The project file keeps the PCR, not the residual life: &quot;%1&quot; calculates it again.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" line="84" />
            <source>Les données ont changé depuis le dernier calcul : le PCR est à calculer de nouveau.</source>
            <translation>The data have changed since the last calculation: the PCR must be calculated again.</translation>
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
        <message>
            <location filename="../qml/ihm/MA/pcr/PCR_pcr.qml" />
            <source>Le trafic n&apos;a aucun mouvement : sans mouvement, aucun avion ne limite la chaussée et aucun PCR ne se calcule. Donnez les mouvements des avions dans la page « Trafic ».</source>
            <translation>The traffic has no movement: without movements no aircraft limits the pavement and no PCR can be computed. Give the aircraft&apos;s movements on the “Traffic” page.</translation>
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
            <source>Fin d'opération
</source>
            <translation>End of operation
</translation>
        </message>
    </context>
    <context>
        <name>newProjectAero</name>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="13" />
            <source>Dimensionnement aéronautique</source>
            <translation>Airfield design</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="14" />
            <source>Fichiers (*.pasp)</source>
            <translation>Files (*.pasp)</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/starter/newProjectAero.qml" line="14" />
            <source>Fichiers (*.zasp)</source>
            <translation>Files (*.zasp)</translation>
        </message>
    </context>
    <context>
        <name>StructureRC</name>
        <message>
            <source>Couche %1 : module maximal de %2 MPa inférieur à son E0 de %3 MPa, non utilisé tant qu&apos;un maximum n&apos;est pas saisi de nouveau, à partir de %4 MPa, le module de la couche dans la combinaison affichée.</source>
            <translation>Layer %1: maximum modulus of %2 MPa below its E0 of %3 MPa, not used until a maximum is typed again, from %4 MPa, the layer&apos;s modulus in the combination shown.</translation>
        </message>
        <message>
            <location filename="../backcalc/structurerc.cpp" line="80" />
            <source>Couche %1 : module maximal de %2 MPa inférieur à son E0 de %3 MPa, non utilisé tant qu&apos;il n&apos;est pas saisi de nouveau.</source>
            <translation>Layer %1: maximum modulus of %2 MPa below its E0 of %3 MPa, not used until it is typed again.</translation>
        </message>
        <message>
            <source>Couche %1 : module maximal de %2 MPa inférieur à %3 MPa, le module de la couche dans la combinaison affichée, non utilisé tant qu&apos;un maximum n&apos;est pas saisi de nouveau, à partir de ce module.</source>
            <translation>Layer %1: maximum modulus of %2 MPa below %3 MPa, the layer&apos;s modulus in the combination shown, not used until a maximum is typed again, from that modulus.</translation>
        </message>
    </context>
    <context>
        <name>ProjetRC</name>
        <message>
            <location filename="../backcalc/projetrc.cpp" line="254" />
            <source>La structure doit compter de 1 à %1 couches.</source>
            <translation>The structure must hold from 1 to %1 layers.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrc.cpp" line="262" />
            <source>La grille demanderait %1 calculs ; %2 au plus sont admis. Réduisez les nombres d'incréments.</source>
            <translation>The grid would need %1 calculations; at most %2 are allowed. Reduce the numbers of increments.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrc.cpp" line="272" />
            <source>Couche %1 : chaque module de la grille doit être supérieur à 0 MPa.</source>
            <translation>Layer %1: every modulus of the grid must be above 0 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="140" />
            <source>Optimisation arrêtée à la limite de %1 balayages : l'écart diminuait encore.</source>
            <translation>Optimisation stopped at its bound of %1 sweeps: the gap was still falling.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="143" />
            <source>Optimisation : écart stabilisé en %1 balayages (limite %2).</source>
            <translation>Optimisation: gap settled in %1 sweeps (bound %2).</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Aucun ajustement ne réduit l&apos;écart : les modules de départ sont conservés (%1 µm en somme simple, %2 µm² en somme des carrés).</source>
            <translation>No fit lowers the gap: the starting moduli are kept (%1 µm as a sum, %2 µm² as a sum of squares).</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme des carrés, celui que l&apos;optimisation réduit, a diminué : de %1 µm² à %2 µm².</source>
            <translation>The gap as a sum of squares, the one the optimisation lowers, fell: from %1 µm² to %2 µm².</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme des carrés, celui que l&apos;optimisation réduit, a augmenté : de %1 µm² à %2 µm².</source>
            <translation>The gap as a sum of squares, the one the optimisation lowers, rose: from %1 µm² to %2 µm².</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme des carrés, celui que l&apos;optimisation réduit, n&apos;a pas changé : %1 µm².</source>
            <translation>The gap as a sum of squares, the one the optimisation lowers, did not change: %1 µm².</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme des carrés : de %1 µm² à %2 µm².</source>
            <translation>The gap as a sum of squares: from %1 µm² to %2 µm².</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme simple a diminué : de %1 µm à %2 µm.</source>
            <translation>The gap as a sum fell: from %1 µm to %2 µm.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme simple a augmenté : de %1 µm à %2 µm.</source>
            <translation>The gap as a sum rose: from %1 µm to %2 µm.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme simple n&apos;a pas changé : %1 µm.</source>
            <translation>The gap as a sum did not change: %1 µm.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>L&apos;écart en somme simple : de %1 µm à %2 µm.</source>
            <translation>The gap as a sum: from %1 µm to %2 µm.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : laissée à son module maximal de %2 MPa, l&apos;ajustement ne réduisant pas l&apos;écart.</source>
            <translation>Layer %1: left at its maximum modulus of %2 MPa, as fitting it does not lower the gap.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : laissée à %2 MPa, l&apos;ajustement ne réduisant pas l&apos;écart.</source>
            <translation>Layer %1: left at %2 MPa, as fitting it does not lower the gap.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : laissée à la borne de %2 MPa, l&apos;ajustement ne réduisant pas l&apos;écart.</source>
            <translation>Layer %1: left at its bound of %2 MPa, as fitting it does not lower the gap.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : laissée à %2 MPa, proche de la borne de %3 MPa, l&apos;ajustement ne réduisant pas l&apos;écart.</source>
            <translation>Layer %1: left at %2 MPa, near its bound of %3 MPa, as fitting it does not lower the gap.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : ajustée à %2 MPa.</source>
            <translation>Layer %1: fitted to %2 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : ajustée, module arrêté à la borne de %2 MPa.</source>
            <translation>Layer %1: fitted, modulus stopped at its bound of %2 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : ajustée à %2 MPa, proche de la borne de %3 MPa.</source>
            <translation>Layer %1: fitted to %2 MPa, near its bound of %3 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : ajustée de %2 à %3 MPa.</source>
            <translation>Layer %1: fitted from %2 to %3 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : ajustée de %2 MPa, module arrêté à la borne de %3 MPa.</source>
            <translation>Layer %1: fitted from %2 MPa, modulus stopped at its bound of %3 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : ajustée de %2 à %3 MPa, proche de la borne de %4 MPa.</source>
            <translation>Layer %1: fitted from %2 to %3 MPa, near its bound of %4 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à son module maximal de %2 MPa au lieu %3.</source>
            <translation>Layer %1: held at its maximum modulus of %2 MPa instead of %3.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à %2 MPa, la borne la plus proche, au lieu %3.</source>
            <translation>Layer %1: held at %2 MPa, the nearest bound, instead of %3.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à %2 MPa, son module maximal.</source>
            <translation>Layer %1: held at %2 MPa, its maximum modulus.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à %2 MPa.</source>
            <translation>Layer %1: held at %2 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à son E0 de %2 MPa, son module maximal.</source>
            <translation>Layer %1: held at its E0 of %2 MPa, its maximum modulus.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à son E0 de %2 MPa.</source>
            <translation>Layer %1: held at its E0 of %2 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à son module minimal de %2 MPa, égal à son module maximal.</source>
            <translation>Layer %1: held at its minimum modulus of %2 MPa, equal to its maximum modulus.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à son module minimal de %2 MPa.</source>
            <translation>Layer %1: held at its minimum modulus of %2 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>Couche %1 : tenue à son module maximal de %2 MPa.</source>
            <translation>Layer %1: held at its maximum modulus of %2 MPa.</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>de son E0 de %1 MPa</source>
            <translation>its E0 of %1 MPa</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>de son module minimal de %1 MPa</source>
            <translation>its minimum modulus of %1 MPa</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>de son module maximal de %1 MPa</source>
            <translation>its maximum modulus of %1 MPa</translation>
        </message>
        <message>
            <location filename="../backcalc/projetrcoptimizers.cpp" line="1" />
            <source>des %1 MPa de la combinaison</source>
            <translation>the combination&apos;s %1 MPa</translation>
        </message>
        <message>
            <source>La mesure importée et les résultats calculés vont être perdus. Voulez-vous vraiment revenir à l&apos;accueil ?</source>
            <translation>The imported measurement and the computed results will be lost. Do you really want to go back home?</translation>
        </message>
        <message>
            <source>La mesure importée, les valeurs saisies et les résultats calculés vont être perdus. Voulez-vous vraiment revenir à l&apos;accueil ?</source>
            <translation>The imported measurement, the values typed and the computed results will be lost. Do you really want to go back home?</translation>
        </message>
        <message>
            <source>La mesure importée et les valeurs saisies vont être perdues. Voulez-vous vraiment revenir à l&apos;accueil ?</source>
            <translation>The imported measurement and the values typed will be lost. Do you really want to go back home?</translation>
        </message>
        <message>
            <source>Les valeurs saisies et les résultats calculés vont être perdus. Voulez-vous vraiment revenir à l&apos;accueil ?</source>
            <translation>The values typed and the computed results will be lost. Do you really want to go back home?</translation>
        </message>
        <message>
            <source>Les valeurs saisies vont être perdues. Voulez-vous vraiment revenir à l&apos;accueil ?</source>
            <translation>The values typed will be lost. Do you really want to go back home?</translation>
        </message>
        <message>
            <source>La mesure importée va être perdue. Voulez-vous vraiment revenir à l&apos;accueil ?</source>
            <translation>The imported measurement will be lost. Do you really want to go back home?</translation>
        </message>
        <message>
            <source>Les résultats calculés vont être perdus. Voulez-vous vraiment revenir à l&apos;accueil ?</source>
            <translation>The computed results will be lost. Do you really want to go back home?</translation>
        </message>
    </context>
    <context>
        <name>FwdDataRC</name>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="272" />
            <source>Le fichier n'a pas pu être ouvert (absent, illisible ou de plus de %1 Mo).</source>
            <translation>The file could not be opened (missing, unreadable or larger than %1 MB).</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="289" />
            <source>Le fichier déclare %1 capteurs ; un déflectomètre en compte au plus %2.</source>
            <translation>The file declares %1 sensors; a deflectometer has at most %2.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="298" />
            <source>Le fichier compte plus de %1 stations.</source>
            <translation>The file holds more than %1 stations.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="307" />
            <source>Le fichier s'arrête dans l'en-tête de la station %1 : il est incomplet.</source>
            <translation>The file ends in the header of station %1: it is incomplete.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="315" />
            <source>La station %1 déclare %2 chutes ; une station en compte au plus %3.</source>
            <translation>Station %1 declares %2 drops; a station has at most %3.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="324" />
            <source>La station %1 annonce %2 chutes mais le fichier s'arrête après %3 : il est incomplet.</source>
            <translation>Station %1 announces %2 drops but the file ends after %3: it is incomplete.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="331" />
            <source>Le fichier s'arrête au milieu d'une ligne de chute de la station %1 : il est incomplet.</source>
            <translation>The file ends in the middle of a drop line of station %1: it is incomplete.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="350" />
            <source>La station %1 porte la chute n° %2 ; les chutes d'une station sont numérotées jusqu'à %3.</source>
            <translation>Station %1 holds drop number %2; the drops of a station are numbered up to %3.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="356" />
            <source>Le fichier compte plus de %1 bassins.</source>
            <translation>The file holds more than %1 basins.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="369" />
            <source>Le fichier ne contient aucune chute lisible : ce n'est pas un export de déflectomètre, ou il est endommagé.</source>
            <translation>The file holds no readable drop: it is not a deflectometer export, or it is damaged.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="375" />
            <source>Les forces du fichier forment %1 niveaux de charge ; au plus %2 sont admis.</source>
            <translation>The file's forces form %1 load levels; at most %2 are allowed.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>1 ligne de chute ignorée : %1.</source>
            <translation>1 drop line skipped: %1.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>%1 lignes de chute ignorées : %2.</source>
            <translation>%1 drop lines skipped: %2.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>ligne %1, champs manquants</source>
            <translation>line %1, fields missing</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>ligne %1, force nulle ou négative</source>
            <translation>line %1, force zero or negative</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>ligne %1, colonne %2 vide</source>
            <translation>line %1, column %2 empty</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre entier</source>
            <translation>line %1, column %2: &quot;%3&quot; is not a whole number</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre à virgule décimale</source>
            <translation>line %1, column %2: &quot;%3&quot; is not a number with a decimal comma</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source> ; </source>
            <translation>; </translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>Aucune chute de « %1 » n&apos;est utilisable : %2. Le fichier n&apos;est pas lu.</source>
            <translation>No drop of &quot;%1&quot; can be used: %2. The file is not read.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>Ligne %1, colonne %2 : le champ est vide alors qu&apos;un nombre est attendu. Le fichier n&apos;est pas lu.</source>
            <translation>Line %1, column %2: the field is empty where a number is expected. The file is not read.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>Ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre entier. Le fichier n&apos;est pas lu.</source>
            <translation>Line %1, column %2: &quot;%3&quot; is not a whole number. The file is not read.</translation>
        </message>
        <message>
            <location filename="../backcalc/fwddatarc.cpp" line="1" />
            <source>Ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre écrit avec une virgule décimale. Le fichier n&apos;est pas lu.</source>
            <translation>Line %1, column %2: &quot;%3&quot; is not a number written with a decimal comma. The file is not read.</translation>
        </message>
        <message>
            <source>Ligne %1 : « %2 » est donné une deuxième fois, après la ligne %3 : le fichier ne dit pas lequel vaut. Le fichier n&apos;est pas lu.</source>
            <translation>Line %1: “%2” is given a second time, after line %3: the file does not say which holds. The file is not read.</translation>
        </message>
        <message>
            <source>Ligne %1, colonne 2 : le rayon de la plaque de %2 mm n&apos;est pas un rayon que la page Charge prend, de plus de 0 à %3 mm. Le fichier n&apos;est pas lu.</source>
            <translation>Line %1, column 2: the plate radius of %2 mm is not a radius the Load page takes, from above 0 to %3 mm. The file is not read.</translation>
        </message>
        <message>
            <source>Ligne %1, colonne %2 : le déport de %3 cm n&apos;est pas une distance au centre de la plaque que la mesure prend, de 0 à %4 cm. Le fichier n&apos;est pas lu.</source>
            <translation>Line %1, column %2: the offset of %3 cm is not a distance from the plate&apos;s centre the measurement takes, from 0 to %4 cm. The file is not read.</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : la déflexion %3 µm est hors de celles que la mesure prend, de 0 à %4 µm</source>
            <translation>line %1, column %2: the deflection of %3 µm is beyond those the measurement takes, from 0 to %4 µm</translation>
        </message>
    </context>
    <context>
        <name>AeroNumberCell</name>
        <message>
            <location filename="../qml/ihm/MA/mech/AeroNumberCell.qml" />
            <source>« %1 » n&apos;est pas un nombre : la valeur %2 est conservée.</source>
            <translation>“%1” is not a number: the value %2 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/AeroNumberCell.qml" />
            <source>%1 est hors de l&apos;intervalle [%2 ; %3] : la valeur %4 est conservée.</source>
            <translation>%1 is outside the range [%2; %3]: the value %4 is kept.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/AeroNumberCell.qml" />
            <source>%1 : la valeur %2 est conservée.</source>
            <translation>%1: the value %2 is kept.</translation>
        </message>
    </context>
    <context>
        <name>GearDrawing</name>
        <message>
            <location filename="../qml/ihm/MA/mech/GearDrawing.qml" line="254" />
            <source>Aucun avion choisi : cochez une ligne du trafic pour voir son atterrisseur.</source>
            <translation>No aircraft chosen: tick a traffic row to see its gear.</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/GearDrawing.qml" />
            <source>Paramétrage du volet</source>
            <translation>Panel settings</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/GearDrawing.qml" />
            <source>roues</source>
            <translation>wheels</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/GearDrawing.qml" />
            <source>axes de rlt</source>
            <translation>rolling axes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/GearDrawing.qml" />
            <source>atterrisseur de nez</source>
            <translation>nose gear</translation>
        </message>
        <message>
            <location filename="../qml/ihm/MA/mech/GearDrawing.qml" />
            <source>&#xa; Roue </source>
            <translation>&#xa; Wheel </translation>
        </message>
    </context>
    <context>
        <name>QuestionDialog</name>
        <message>
            <location filename="../qml/ihm/common/QuestionDialog.qml" />
            <source>Oui</source>
            <translation>Yes</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/QuestionDialog.qml" />
            <source>Non</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../qml/ihm/common/QuestionDialog.qml" />
            <source>Annuler</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CalculGrille</name>
        <message>
            <source>Autre</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>La couche « %1 » n&apos;est pas au-dessus de la plate-forme : son épaisseur ne s&apos;optimise pas. La structure n&apos;a pas été modifiée.</source>
            <translation>Layer “%1” is not above the platform: its thickness is not optimised. The structure has not been changed.</translation>
        </message>
        <message>
            <source>La couche granulaire « %1 » ne repose pas sur la plate-forme : la couche « %2 » l&apos;en sépare. Son optimisation la reconstruit par sous-couches de 0,25 m à partir de la plate-forme et ne peut pas s&apos;appliquer ici. La structure n&apos;a pas été modifiée.</source>
            <translation>The granular layer “%1” does not rest on the platform: layer “%2” lies between them. Its optimisation rebuilds it in sub-layers of 0.25 m from the platform up and cannot apply here. The structure has not been changed.</translation>
        </message>
        <message>
            <source>Couche à optimiser introuvable.</source>
            <translation>Layer to optimise not found.</translation>
        </message>
        <message>
            <source>Calcul d&apos;optimisation d&apos;épaisseur d&apos;une couche</source>
            <translation>Optimisation of the thickness of a layer</translation>
        </message>
        <message>
            <source>Couche à optimiser : </source>
            <translation>Layer to optimise: </translation>
        </message>
        <message>
            <source>Epaisseur minimale : </source>
            <translation>Minimum thickness: </translation>
        </message>
        <message>
            <source>Epaisseur maximale : </source>
            <translation>Maximum thickness: </translation>
        </message>
        <message>
            <source>Objectif : Dommage maximal avec balayage  inférieur à </source>
            <translation>Objective: maximum damage with wander  below </translation>
        </message>
        <message>
            <source>Analyse initiale de couches gnt</source>
            <translation>Initial analysis of the unbound granular layers</translation>
        </message>
        <message>
            <source>Calcul de dommage à l&apos;épaisseur minimale et maximale</source>
            <translation>Damage at the minimum and maximum thickness</translation>
        </message>
        <message>
            <source>Epaisseur (m) -&gt; Dommage (RSER (t))</source>
            <translation>Thickness (m) -&gt; Damage (RSER (t))</translation>
        </message>
        <message>
            <source>Optimisation de l&apos;épaisseur par dichotomie</source>
            <translation>Optimisation of the thickness by bisection</translation>
        </message>
        <message>
            <source>La structure ne peut pas dépasser %1 couches : la couche granulaire n&apos;est pas subdivisée davantage.</source>
            <translation>The structure cannot exceed %1 layers: the granular layer is not divided further.</translation>
        </message>
        <message>
            <source>Critère : </source>
            <translation>Criterion: </translation>
        </message>
        <message>
            <source> - Calcul du dommage cumulé</source>
            <translation> - Cumulative damage</translation>
        </message>
        <message>
            <source> Identification de l&apos;avion critique</source>
            <translation> Identification of the critical aircraft</translation>
        </message>
        <message>
            <source> - Avion : </source>
            <translation> - Aircraft: </translation>
        </message>
        <message>
            <source> Calcul de la masse maximale admissible </source>
            <translation> Maximum admissible mass </translation>
        </message>
    </context>
    <context>
        <name>SafeFileWriter</name>
        <message>
            <source>aucun fichier n&apos;est désigné</source>
            <translation>no file is named</translation>
        </message>
        <message>
            <source>ce nom est celui d&apos;un répertoire ou d&apos;un fichier spécial, pas d&apos;un fichier ordinaire</source>
            <translation>this name is that of a folder or a special file, not of an ordinary file</translation>
        </message>
        <message>
            <source>le répertoire « %1 » n&apos;existe pas</source>
            <translation>the folder “%1” does not exist</translation>
        </message>
        <message>
            <source>le répertoire « %1 » n&apos;existe pas et n&apos;a pas pu être créé</source>
            <translation>the folder “%1” does not exist and could not be created</translation>
        </message>
        <message>
            <source>on ne peut pas écrire dans le répertoire « %1 »</source>
            <translation>the folder “%1” cannot be written to</translation>
        </message>
        <message>
            <source>le fichier est protégé en écriture</source>
            <translation>the file is write-protected</translation>
        </message>
        <message>
            <source>le disque est plein</source>
            <translation>the disk is full</translation>
        </message>
        <message>
            <source>erreur d&apos;écriture</source>
            <translation>write error</translation>
        </message>
        <message>
            <source>erreur d&apos;écriture (%1)</source>
            <translation>write error (%1)</translation>
        </message>
        <message>
            <source>Le fichier n&apos;a pas pu être écrit : %1.</source>
            <translation>The file could not be written: %1.</translation>
        </message>
        <message>
            <source>Le fichier « %1 » n&apos;a pas pu être écrit : %2.</source>
            <translation>The file “%1” could not be written: %2.</translation>
        </message>
        <message>
            <source>Le fichier déjà présent n&apos;a pas été modifié.</source>
            <translation>The file already there has not been changed.</translation>
        </message>
        <message>
            <source>Le répertoire « %1 » n&apos;a pas pu être créé : le disque est plein.</source>
            <translation>The folder “%1” could not be created: the disk is full.</translation>
        </message>
        <message>
            <source>Le répertoire « %1 » n&apos;existe pas et n&apos;a pas pu être créé.</source>
            <translation>The folder “%1” does not exist and could not be created.</translation>
        </message>
    </context>
    <context>
        <name>StructureFileReader</name>
        <message>
            <source>Erreur n°44. Le fichier s&apos;arrête à la ligne {N}, avant le nombre de couches : la structure affichée est conservée.</source>
            <translation>Error no. 44. The file ends at line {N}, before the number of layers: the structure shown is kept.</translation>
        </message>
        <message>
            <source>Erreur n°44. Le fichier s&apos;arrête à la ligne {N}, avant la fin des {P} couches annoncées : la structure affichée est conservée.</source>
            <translation>Error no. 44. The file ends at line {N}, before the end of the {P} layers announced: the structure shown is kept.</translation>
        </message>
        <message>
            <source>Erreur n°45. La ligne {N} (suite des couches) est invalide :
{P}</source>
            <translation>Error no. 45. Line {N} (layers supplement) is invalid:
{P}</translation>
        </message>
        <message>
            <source>0 pour une couche sans bibliothèque, d&apos;index 0 et de bibliothèque « %1 », sinon le numéro de sa bibliothèque</source>
            <translation>0 for a layer without a library, with index 0 and library “%1”, else the number of its library</translation>
        </message>
        <message>
            <source> pour une couche d&apos;une bibliothèque, ou 9999 (sans objet)</source>
            <translation> for a layer of a library, or 9999 (not applicable)</translation>
        </message>
    </context>
    <context>
        <name>LayerLimits</name>
        <message>
            <source>une épaisseur</source>
            <translation>a thickness</translation>
        </message>
        <message>
            <source>l&apos;épaisseur</source>
            <translation>the thickness</translation>
        </message>
        <message>
            <source>un module</source>
            <translation>a modulus</translation>
        </message>
        <message>
            <source>le module</source>
            <translation>the modulus</translation>
        </message>
        <message>
            <source>un coefficient de Poisson</source>
            <translation>a Poisson&apos;s ratio</translation>
        </message>
        <message>
            <source>le coefficient de Poisson</source>
            <translation>the Poisson&apos;s ratio</translation>
        </message>
        <message>
            <source>une température</source>
            <translation>a temperature</translation>
        </message>
        <message>
            <source>la température</source>
            <translation>the temperature</translation>
        </message>
        <message>
            <source>une fréquence</source>
            <translation>a frequency</translation>
        </message>
        <message>
            <source>la fréquence</source>
            <translation>the frequency</translation>
        </message>
        <message>
            <source>une masse volumique</source>
            <translation>a density</translation>
        </message>
        <message>
            <source>la masse volumique</source>
            <translation>the density</translation>
        </message>
        <message>
            <source>une teneur en eau</source>
            <translation>a water content</translation>
        </message>
        <message>
            <source>la teneur en eau</source>
            <translation>the water content</translation>
        </message>
        <message>
            <source>une conductivité thermique non gelée</source>
            <translation>an unfrozen thermal conductivity</translation>
        </message>
        <message>
            <source>la conductivité thermique non gelée</source>
            <translation>the unfrozen thermal conductivity</translation>
        </message>
        <message>
            <source>une conductivité thermique gelée</source>
            <translation>a frozen thermal conductivity</translation>
        </message>
        <message>
            <source>la conductivité thermique gelée</source>
            <translation>the frozen thermal conductivity</translation>
        </message>
        <message>
            <source>, en nombre entier</source>
            <translation>, as a whole number</translation>
        </message>
        <message>
            <source>, au dixième près</source>
            <translation>, to the tenth</translation>
        </message>
        <message>
            <source>, au centième près</source>
            <translation>, to the hundredth</translation>
        </message>
        <message>
            <source>, au millième près</source>
            <translation>, to the thousandth</translation>
        </message>
        <message>
            <source>, au dix-millième près</source>
            <translation>, to the ten-thousandth</translation>
        </message>
        <message>
            <source>, ou 0 (valeur non donnée)</source>
            <translation>, or 0 (value not given)</translation>
        </message>
        <message>
            <source>, ou 9999 (sans objet)</source>
            <translation>, or 9999 (not applicable)</translation>
        </message>
        <message>
            <source>la couche %1 a %2 de %3, hors des valeurs admises : %4</source>
            <translation>layer %1 has %2 of %3, outside the values admitted: %4</translation>
        </message>
        <message>
            <source>Valeurs admises pour %1 : %2.</source>
            <translation>Values admitted for %1: %2.</translation>
        </message>
        <message>
            <source>« %1 » n&apos;est pas un nombre.</source>
            <translation>“%1” is not a number.</translation>
        </message>
        <message>
            <source>%1 est hors des valeurs admises.</source>
            <translation>%1 is outside the values admitted.</translation>
        </message>
        <message>
            <source>%1 a plus de décimales que ce champ n&apos;en prend.</source>
            <translation>%1 has more decimals than this field takes.</translation>
        </message>
        <message>
            <source>, à six chiffres significatifs au plus</source>
            <translation>, to six significant digits at most</translation>
        </message>
        <message>
            <source>la couche %1 a %2 de %3 : le fichier ne garde pas cette valeur, qui serait relue %4</source>
            <translation>layer %1 has %2 of %3: the file does not keep this value, which would be read back as %4</translation>
        </message>
        <message>
            <source>la couche %1 a %2 de %3 : le fichier l&apos;écrit %4, et le relirait %5</source>
            <translation>layer %1 has %2 of %3: the file writes it %4, and would read it back as %5</translation>
        </message>
        <message>
            <source>à saisir</source>
            <translation>to enter</translation>
        </message>
    </context>
    <context>
        <name>StructureTextFile</name>
        <message>
            <source>variante %1 : %2</source>
            <translation>variant %1: %2</translation>
        </message>
        <message>
            <source>aucune</source>
            <translation>none</translation>
        </message>
        <message>
            <source>couche %1</source>
            <translation>layer %1</translation>
        </message>
        <message>
            <source>couches %1 à %2</source>
            <translation>layers %1 to %2</translation>
        </message>
        <message>
            <source>la couche %1 (%2) serait relue liée à un autre matériau (%3, %4)</source>
            <translation>layer %1 (%2) would be read back bound to another material (%3, %4)</translation>
        </message>
        <message>
            <source>la couche %1 serait relue avec l&apos;interface %2 au lieu de %3</source>
            <translation>layer %1 would be read back with the interface %2 instead of %3</translation>
        </message>
        <message>
            <source>le fichier serait refusé</source>
            <translation>the file would be refused</translation>
        </message>
        <message>
            <source>le fichier ne rendrait pas les couches de la structure</source>
            <translation>the file would not give back the layers of the structure</translation>
        </message>
        <message>
            <source>le fichier ne garde pas l&apos;assise (%1) : il la relirait %2</source>
            <translation>the file does not keep the base course (%1): it would read it back as %2</translation>
        </message>
        <message>
            <source>la couche %1 (%2) a le module %3 MPa où son matériau donne %4 MPa à %5 °C et %6 Hz : le module d&apos;un enrobé de bibliothèque est celui de son matériau, que « Charger » de sa bibliothèque ou le matériau choisi de nouveau lui rend</source>
            <translation>layer %1 (%2) has the modulus %3 MPa where its material gives %4 MPa at %5 °C and %6 Hz: the modulus of a library asphalt is its material&apos;s, which “Load” of its library or the material chosen again gives back</translation>
        </message>
    </context>
    <context>
        <name>LibraryRebinding</name>
        <message>
            <source>la bibliothèque « %1 » de son matériau « %2 » n&apos;est plus chargée</source>
            <translation>the library “%1” of its material “%2” is no longer loaded</translation>
        </message>
        <message>
            <source>la bibliothèque « %1 » chargée n&apos;a plus de matériau « %2 » de type %3</source>
            <translation>the loaded library “%1” no longer has a material “%2” of type %3</translation>
        </message>
        <message>
            <source>module</source>
            <translation>modulus</translation>
        </message>
        <message>
            <source>λng</source>
            <translation>λnf</translation>
        </message>
        <message>
            <source>λg</source>
            <translation>λf</translation>
        </message>
        <message>
            <source>pente b</source>
            <translation>slope b</translation>
        </message>
        <message>
            <source>%1 %2 (bibliothèque %3)</source>
            <translation>%1 %2 (library %3)</translation>
        </message>
        <message>
            <source>valeurs saisies gardées : %1</source>
            <translation>typed values kept: %1</translation>
        </message>
        <message>
            <source> ; </source>
            <translation>; </translation>
        </message>
        <message>
            <source>valeurs de la bibliothèque : %1</source>
            <translation>values of the library: %1</translation>
        </message>
        <message>
            <source>Couche %1 (%2) : %3.</source>
            <translation>Layer %1 (%2): %3.</translation>
        </message>
        <message>
            <source>Couche %1 : %2 ; elle garde ses valeurs, sans bibliothèque (« autre »).</source>
            <translation>Layer %1: %2; it keeps its values, without a library (“other”).</translation>
        </message>
        <message>
            <source>la bibliothèque « %1 » chargée n&apos;a plus de matériau « %2 »</source>
            <translation>the loaded library “%1” no longer has a material “%2”</translation>
        </message>
        <message>
            <source>la bibliothèque « %1 » de son matériau « %2 » n&apos;est pas chargée</source>
            <translation>the library “%1” of its material “%2” is not loaded</translation>
        </message>
    </context>
    <context>
        <name>LibraryValues</name>
        <message>
            <source>CAM %1</source>
            <translation>CAM %1</translation>
        </message>
        <message>
            <source>risque %1 %</source>
            <translation>risk %1 %</translation>
        </message>
        <message>
            <source>NE %1</source>
            <translation>NE %1</translation>
        </message>
        <message>
            <source>Ks %1</source>
            <translation>Ks %1</translation>
        </message>
        <message>
            <source>%1 et %2</source>
            <translation>%1 and %2</translation>
        </message>
        <message>
            <source>%1 non repris</source>
            <translation>%1 not kept</translation>
        </message>
        <message>
            <source>case décochée</source>
            <translation>box unticked</translation>
        </message>
        <message>
            <source>la couche sans matériau</source>
            <translation>the layer without material</translation>
        </message>
        <message>
            <source>%1 n&apos;est pas de la classe de matériau de %2 : sa valeur admissible repart des réglages d&apos;une nouvelle couche (%3), à saisir de nouveau sur la page des valeurs admissibles</source>
            <translation>%1 is not of the material class of %2: its admissible value starts again from a new layer&apos;s settings (%3), to be typed again on the admissible values page</translation>
        </message>
    </context>
    <context>
        <name>MechSectionReader</name>
        <message>
            <source>couche %1, « %2 »</source>
            <translation>layer %1, “%2”</translation>
        </message>
        <message>
            <source>%1 : la valeur « %2 » n&apos;est pas un nombre</source>
            <translation>%1: the value “%2” is not a number</translation>
        </message>
        <message>
            <source>« %1 » annonce %2 blocs, plus que le fichier n&apos;en peut tenir (de 0 à %3)</source>
            <translation>“%1” announces %2 blocks, more than the file can hold (from 0 to %3)</translation>
        </message>
        <message>
            <source>la couche %1</source>
            <translation>layer %1</translation>
        </message>
        <message>
            <source>les valeurs admissibles de la couche %1</source>
            <translation>the admissible values of layer %1</translation>
        </message>
        <message>
            <source>la partie mécanique s&apos;arrête dans %1 de %2 annoncées, avant la clé « %3 »</source>
            <translation>the mechanical part ends in %1 of the %2 announced, before the key “%3”</translation>
        </message>
        <message>
            <source>après les valeurs admissibles des couches, l&apos;élément n°%1 (« %2 ») n&apos;est pas la clé « Frost » qui ouvre la partie gel</source>
            <translation>after the layers&apos; admissible values, item no. %1 (“%2”) is not the key “Frost” that opens the frost part</translation>
        </message>
        <message>
            <source>« VABegin » annonce %1 blocs de valeurs admissibles pour %2 couches lues</source>
            <translation>“VABegin” announces %1 blocks of admissible values for %2 layers read</translation>
        </message>
        <message>
            <source>le fichier s&apos;arrête avant les valeurs admissibles des couches (clé « VABegin »)</source>
            <translation>the file ends before the layers&apos; admissible values (key “VABegin”)</translation>
        </message>
        <message>
            <source>la charge n&apos;a pas son élément « %1 »</source>
            <translation>the load lacks its item “%1”</translation>
        </message>
        <message>
            <source>la clé « %1 » revient dans la couche %2 avant la clé « EndStructure » qui la ferme</source>
            <translation>the key “%1” comes again in layer %2 before the key “EndStructure” that closes it</translation>
        </message>
        <message>
            <source>la clé « %1 » est donnée deux fois, « %2 » puis « %3 » : le fichier ne dit pas laquelle vaut</source>
            <translation>the key “%1” is given twice, “%2” then “%3”: the file does not say which holds</translation>
        </message>
        <message>
            <source>la clé « %1 » revient dans %2 avant la clé « %3 » qui ferme le bloc, « %4 » puis « %5 » : le fichier ne dit pas laquelle vaut</source>
            <translation>the key “%1” comes again in %2 before the key “%3” that closes the block, “%4” then “%5”: the file does not say which holds</translation>
        </message>
        <message>
            <source>« %1 » : la valeur « %2 » n&apos;est pas l&apos;état d&apos;une case à cocher : 0 ou 1 est attendu</source>
            <translation>“%1”: the value “%2” is not the state of a check box: 0 or 1 is expected</translation>
        </message>
        <message>
            <source>couche %1, « %2 » : la valeur « %3 » %4</source>
            <translation>layer %1, “%2”: the value “%3” %4</translation>
        </message>
        <message>
            <source>« %1 » : la valeur « %2 » %3</source>
            <translation>“%1”: the value “%2” %3</translation>
        </message>
        <message>
            <source>n&apos;est pas l&apos;état d&apos;une case à cocher : 0 ou 1 est attendu</source>
            <translation>is not the state of a check box: 0 or 1 is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas un critère que la liste offre : 0 (aucun), 1 (εt), 2 (σt) ou 3 (εz) est attendu</source>
            <translation>is not a criterion the list offers: 0 (none), 1 (εt), 2 (σt) or 3 (εz) is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas un risque : une fraction de 0 à moins de 1 est attendue (0 : risque non donné)</source>
            <translation>is not a risk: a fraction from 0 to less than 1 is expected (0: risk not given)</translation>
        </message>
        <message>
            <source>n&apos;est pas un Kc que la méthode connaît : un nombre de %1 à %2 est attendu, ou 0 s&apos;il n&apos;est pas donné</source>
            <translation>is not a Kc the method knows: a number from %1 to %2 is expected, or 0 when it is not given</translation>
        </message>
        <message>
            <source>n&apos;est pas un Kr que le calcul donne : un nombre positif est attendu, ou 0 s&apos;il n&apos;est pas calculé</source>
            <translation>is not a Kr the calculation gives: a positive number is expected, or 0 when it is not calculated</translation>
        </message>
        <message>
            <source>n&apos;est pas une valeur que son champ prend : %1, ou 0 si elle n&apos;est pas donnée</source>
            <translation>is not a value its field takes: %1, or 0 when it is not given</translation>
        </message>
        <message>
            <source>n&apos;est pas une charge que la liste « Option » offre : 0 (jumelage standard français), 1 (autre jumelage) ou 2 (roue isolée) est attendu</source>
            <translation>is not a load the “Option” list offers: 0 (French standard twin wheels), 1 (other twin wheels) or 2 (single wheel) is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas une valeur que la page Charge prend : un nombre %1 est attendu</source>
            <translation>is not a value the Load page takes: a number %1 is expected</translation>
        </message>
        <message>
            <source>« TraficConfigAccGeom » %1, « TraficConfigAccArit » %2 et « TraficConfigPl » %3 ne sont pas un mode de la page Trafic : le trafic cumulé est donné (0 et 0 pour les taux, 1 pour le trafic), ou calculé d&apos;un seul taux (1 pour lui, 0 pour l&apos;autre et pour le trafic)</source>
            <translation>“TraficConfigAccGeom” %1, “TraficConfigAccArit” %2 and “TraficConfigPl” %3 are not a mode of the Traffic page: the cumulated traffic is given (0 and 0 for the rates, 1 for the traffic), or calculated from one rate alone (1 for it, 0 for the other and for the traffic)</translation>
        </message>
        <message>
            <source>n&apos;est pas une valeur que son champ de la page Trafic prend%1 : %2</source>
            <translation>is not a value its field of the Traffic page takes%1: %2</translation>
        </message>
        <message>
            <source> (une fraction, le champ la montre en %)</source>
            <translation> (a fraction, the field shows it in %)</translation>
        </message>
        <message>
            <source>couche %1, « %2 » : %3</source>
            <translation>layer %1, “%2”: %3</translation>
        </message>
    </context>
    <context>
        <name>StringItemReader</name>
        <message>
            <source>l&apos;élément n°%1, à l&apos;octet %2, ne se lit pas : le fichier est endommagé</source>
            <translation>item no. %1, at byte %2, cannot be read: the file is damaged</translation>
        </message>
        <message>
            <source>le fichier s&apos;arrête après la clé « %1 » (élément n°%2), avant sa valeur</source>
            <translation>the file ends after the key “%1” (item no. %2), before its value</translation>
        </message>
        <message>
            <source>le fichier s&apos;arrête dans %1 de %2 annoncées, avant la clé « %3 »</source>
            <translation>the file ends in %1 of the %2 announced, before the key “%3”</translation>
        </message>
    </context>
    <context>
        <name>FrostSection</name>
        <message>
            <source>%1 : la valeur « %2 » ne dit pas comment e a été trouvée</source>
            <translation>%1: the value “%2” does not say how e was found</translation>
        </message>
        <message>
            <source>couche %1, « %2 » : la valeur « %3 » n&apos;est pas un nombre</source>
            <translation>layer %1, “%2”: the value “%3” is not a number</translation>
        </message>
        <message>
            <source>%1 : la valeur « %2 » n&apos;est pas un nombre</source>
            <translation>%1: the value “%2” is not a number</translation>
        </message>
        <message>
            <source>%1 : la valeur « %2 » n&apos;est pas un code de matériau</source>
            <translation>%1: the value “%2” is not a material code</translation>
        </message>
        <message>
            <source>« %1 », point %2 : la valeur « %3 » n&apos;est pas un nombre</source>
            <translation>“%1”, point %2: the value “%3” is not a number</translation>
        </message>
        <message>
            <source>la partie gel ne serait pas relue telle qu&apos;elle est</source>
            <translation>the frost part would not be read back as it is</translation>
        </message>
        <message>
            <source>« %1 » annonce %2 points, hors de 0 à %3</source>
            <translation>“%1” announces %2 points, beyond 0 to %3</translation>
        </message>
        <message>
            <source>la partie gel s&apos;arrête au point %1 de %2 annoncés par « %3 »</source>
            <translation>the frost part ends at point %1 of the %2 announced by “%3”</translation>
        </message>
        <message>
            <source>« NbCoucheStructure » annonce %1 couches, plus que les %2 que la partie gel peut tenir</source>
            <translation>“NbCoucheStructure” announces %1 layers, more than the %2 the frost part can hold</translation>
        </message>
        <message>
            <source>la partie gel s&apos;arrête dans la couche %1 de %2 annoncées, avant la clé « EndStructure »</source>
            <translation>the frost part ends in layer %1 of the %2 announced, before the key “EndStructure”</translation>
        </message>
        <message>
            <source>la partie gel s&apos;arrête après la clé « %1 » de la couche %2, avant sa valeur</source>
            <translation>the frost part ends after the key “%1” of layer %2, before its value</translation>
        </message>
        <message>
            <source>l&apos;élément qui suit la clé « %1 » ne se lit pas : le fichier est endommagé</source>
            <translation>the item after the key “%1” cannot be read: the file is damaged</translation>
        </message>
        <message>
            <source>la partie gel s&apos;arrête après la clé « %1 », avant sa valeur</source>
            <translation>the frost part ends after the key “%1”, before its value</translation>
        </message>
        <message>
            <source>un élément de la partie gel ne se lit pas : le fichier est endommagé</source>
            <translation>an item of the frost part cannot be read: the file is damaged</translation>
        </message>
        <message>
            <source>un élément du fichier ne se lit pas : le fichier est endommagé</source>
            <translation>an item of the file cannot be read: the file is damaged</translation>
        </message>
        <message>
            <source>la partie gel s&apos;arrête avant sa fin (clé « %1 »)</source>
            <translation>the frost part ends before its end (key “%1”)</translation>
        </message>
        <message>
            <source>« IndexLayerZpfStructure » vaut %1 : la structure de %2 couches n&apos;a pas de couche de ce numéro</source>
            <translation>“IndexLayerZpfStructure” is %1: the structure of %2 layers has no layer of that number</translation>
        </message>
        <message>
            <source>la clé « %1 » revient dans la couche %2 de la partie gel avant la clé « EndStructure » qui la ferme</source>
            <translation>the key “%1” comes again in layer %2 of the frost part before the key “EndStructure” that closes it</translation>
        </message>
        <message>
            <source>%1 (élément n°%2) : la valeur « %3 » est hors de l&apos;intervalle %4 que Kcr prend sur la page des conditions météo</source>
            <translation>%1 (item no. %2): the value “%3” is outside the interval %4 that Kcr takes on the weather conditions page</translation>
        </message>
        <message>
            <source>%1 (élément n°%2) : la valeur « %3 » est hors de l&apos;intervalle %4 que le contrôle des hypothèses spéciales admet pour A</source>
            <translation>%1 (item no. %2): the value “%3” is outside the interval %4 that the check of the special hypotheses admits for A</translation>
        </message>
        <message>
            <source>%1 (élément n°%2) : la valeur « %3 » est hors de l&apos;intervalle %4 que le contrôle des hypothèses spéciales admet pour B</source>
            <translation>%1 (item no. %2): the value “%3” is outside the interval %4 that the check of the special hypotheses admits for B</translation>
        </message>
        <message>
            <source>la clé « %1 » est donnée deux fois, aux éléments n°%2 et n°%3 : le fichier ne dit pas laquelle de leurs valeurs vaut</source>
            <translation>the key “%1” is given twice, at items no. %2 and no. %3: the file does not say which of their values holds</translation>
        </message>
        <message>
            <source>« %1 » (élément n°%2) annonce %3 point : le profil des températures initiales To = f(z) en demande deux au moins</source>
            <translation>“%1” (item no. %2) announces %3 point(s): the initial temperature profile To = f(z) needs at least two</translation>
        </message>
        <message>
            <source>la clé « %1 » revient dans la couche %2 avant la clé « EndStructure » qui ferme le bloc, « %3 » puis « %4 » : le fichier ne dit pas laquelle vaut</source>
            <translation>the key “%1” comes again in layer %2 before the key “EndStructure” that closes the block, “%3” then “%4”: the file does not say which holds</translation>
        </message>
        <message>
            <source>la clé « %1 » est donnée deux fois dans la partie gel, « %2 » puis « %3 » : le fichier ne dit pas laquelle vaut</source>
            <translation>the key “%1” is given twice in the frost part, “%2” then “%3”: the file does not say which holds</translation>
        </message>
        <message>
            <source>« %1 » : la valeur « %2 » %3</source>
            <translation>“%1”: the value “%2” %3</translation>
        </message>
        <message>
            <source>couche %1, « %2 » : la valeur « %3 » %4</source>
            <translation>layer %1, “%2”: the value “%3” %4</translation>
        </message>
        <message>
            <source>une épaisseur Hn</source>
            <translation>a thickness Hn</translation>
        </message>
        <message>
            <source>une épaisseur Hp</source>
            <translation>a thickness Hp</translation>
        </message>
        <message>
            <source>un coefficient A</source>
            <translation>a coefficient A</translation>
        </message>
        <message>
            <source>une pente p</source>
            <translation>a slope p</translation>
        </message>
        <message>
            <source>une quantité de gel</source>
            <translation>a frost quantity</translation>
        </message>
        <message>
            <source>un nombre d&apos;au moins %1</source>
            <translation>a number of at least %1</translation>
        </message>
        <message>
            <source>un nombre de %1 à %2</source>
            <translation>a number from %1 to %2</translation>
        </message>
        <message>
            <source>n&apos;est pas un choix de sa liste : 0 ou 1 est attendu</source>
            <translation>is not a choice of its list: 0 or 1 is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas un numéro de bibliothèque : de 0 à 999 est attendu</source>
            <translation>is not a library number: 0 to 999 is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas un numéro de matériau : de -1 (non choisi) à %1 est attendu</source>
            <translation>is not a material number: -1 (not chosen) to %1 is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas une interface de la liste : 0 (glissante), 1 (collée) ou 2 (semi-collée) est attendu</source>
            <translation>is not an interface of the list: 0 (sliding), 1 (bonded) or 2 (semi-bonded) is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas une catégorie de gel : de -1 (non choisie) à %1 est attendu</source>
            <translation>is not a frost category: -1 (not chosen) to %1 is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas une configuration de la plateforme que la liste offre : 2 (SGn), 6 (SGn/SGp), 10 (SGn/SGt), 3 (SGp), 5 (SGt), 15 (SGp/SGt) ou 30 (SGn/SGp/SGt) est attendu</source>
            <translation>is not a platform configuration the list offers: 2 (SGn), 6 (SGn/SGp), 10 (SGn/SGt), 3 (SGp), 5 (SGt), 15 (SGp/SGt) or 30 (SGn/SGp/SGt) is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas une classe de matériau que les listes offrent : traité 0 ou 1, classe de 0 à 6, sous-classe de -1 (aucune) à 9</source>
            <translation>is not a material class the lists offer: treated 0 or 1, class 0 to 6, sub-class -1 (none) to 9</translation>
        </message>
        <message>
            <source>n&apos;est pas %1 que le calcul de Qpf prend : %2 est attendu, ou -1 (valeur non donnée)</source>
            <translation>is not %1 the Qpf calculation takes: %2 is expected, or -1 (value not given)</translation>
        </message>
        <message>
            <source>n&apos;est pas une épaisseur e que le calcul de Qm prend : %1 est attendu, ou -1 (valeur non donnée)</source>
            <translation>is not a thickness e the Qm calculation takes: %1 is expected, or -1 (value not given)</translation>
        </message>
        <message>
            <source> (e saisie)</source>
            <translation> (e typed)</translation>
        </message>
        <message>
            <source>n&apos;est pas un Ki que le calcul prend : un nombre positif est attendu</source>
            <translation>is not a Ki the calculation takes: a positive number is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas un indice de gel de référence que son champ prend : un nombre positif ou nul est attendu</source>
            <translation>is not a reference freezing index its field takes: a positive number or zero is expected</translation>
        </message>
        <message>
            <source>n&apos;est pas un numéro de station : un nombre positif ou nul est attendu</source>
            <translation>is not a station number: a positive number or zero is expected</translation>
        </message>
        <message>
            <source>couche %1, « %2 » : %3</source>
            <translation>layer %1, “%2”: %3</translation>
        </message>
    </context>
    <context>
        <name>FrostStructureTextFile</name>
        <message>
            <source>Couche %1 : couche sans bibliothèque, écrite « %2 » dans la copie au format Vorel 1.5, qui ne connaît pas de couche libre : relue, elle sera de la catégorie %2</source>
            <translation>Layer %1: a layer without a library, written as “%2” in the copy in the Vorel 1.5 format, which has no free layer: read back, it will be of the category %2</translation>
        </message>
        <message>
            <source>Couche %1 : couche sans catégorie de gel, écrite « %2 » dans la copie au format Vorel 1.5 : relue, elle sera de la catégorie %2</source>
            <translation>Layer %1: a layer without a frost category, written as “%2” in the copy in the Vorel 1.5 format: read back, it will be of the category %2</translation>
        </message>
        <message>
            <source>Erreur n°%1. Couche %2, le champ %3 est incorrect (type numérique non reconnu)</source>
            <translation>Error no. %1. Layer %2, the field %3 is wrong (not a recognised number)</translation>
        </message>
        <message>
            <source>Erreur n°%1. Couche %2, le champ %3 est en dehors de la plage de validité</source>
            <translation>Error no. %1. Layer %2, the field %3 is outside its valid range</translation>
        </message>
        <message>
            <source> (ligne %1)</source>
            <translation> (line %1)</translation>
        </message>
        <message>
            <source>Couche %1 : couche sans bibliothèque, écrite « %2 » dans la copie au format Vorel 1.5, qui ne connaît pas de couche libre : relue dans ce projet tant que cette couche y est à la même place, de même épaisseur et de mêmes valeurs thermiques, elle reste la couche libre ; relue ailleurs, elle sera de la catégorie %2</source>
            <translation>Layer %1: a layer without a library, written as “%2” in the copy in the Vorel 1.5 format, which has no free layer: read back into this project while this layer is at the same place there, of the same thickness and thermal values, it stays the free layer; read back elsewhere, it will be of the category %2</translation>
        </message>
        <message>
            <source>Erreur n°%1. La plate-forme est la couche %2 : le sommet de la plate-forme Zpf, indice à partir de 0 de la dernière couche au-dessus de lui, doit désigner l&apos;une des couches au-dessus d&apos;elle</source>
            <translation>Error no. %1. The platform is layer %2: the platform top Zpf, the index from 0 of the last layer above it, must name one of the layers above the platform</translation>
        </message>
    </context>
    <context>
        <name>TEqLimits</name>
        <message>
            <source>un ε6</source>
            <translation>an ε6</translation>
        </message>
        <message>
            <source>ε6</source>
            <translation>ε6</translation>
        </message>
        <message>
            <source>un σ6</source>
            <translation>a σ6</translation>
        </message>
        <message>
            <source>σ6</source>
            <translation>σ6</translation>
        </message>
        <message>
            <source>un coefficient A</source>
            <translation>a coefficient A</translation>
        </message>
        <message>
            <source>le coefficient A</source>
            <translation>the coefficient A</translation>
        </message>
        <message>
            <source>un -1/b</source>
            <translation>a -1/b</translation>
        </message>
        <message>
            <source>-1/b</source>
            <translation>-1/b</translation>
        </message>
        <message>
            <source>une pente b</source>
            <translation>a slope b</translation>
        </message>
        <message>
            <source>la pente b</source>
            <translation>the slope b</translation>
        </message>
    </context>
    <context>
        <name>RoadLayerTable</name>
        <message>
            <source>la structure n&apos;a aucune couche</source>
            <translation>the structure has no layer</translation>
        </message>
        <message>
            <source>la structure a %1 couches, le calcul en admet au plus %2</source>
            <translation>the structure has %1 layers, the calculation admits at most %2</translation>
        </message>
        <message>
            <source>la couche %1 a une épaisseur nulle : donnez-lui une épaisseur sur la page Structure</source>
            <translation>layer %1 has no thickness: give it one on the Structure page</translation>
        </message>
        <message>
            <source>la couche %1 a une épaisseur invalide (%2 m)</source>
            <translation>layer %1 has an invalid thickness (%2 m)</translation>
        </message>
        <message>
            <source>la couche %1 a un module nul : donnez-lui un module sur la page Structure</source>
            <translation>layer %1 has no modulus: give it one on the Structure page</translation>
        </message>
        <message>
            <source>la couche %1 a un coefficient de Poisson hors de [0 ; 0,5] (%2)</source>
            <translation>layer %1 has a Poisson&apos;s ratio outside [0; 0.5] (%2)</translation>
        </message>
        <message>
            <source>la couche %1 n&apos;a pas d&apos;épaisseur valide : donnez-lui une épaisseur sur la page Structure</source>
            <translation>layer %1 has no valid thickness: give it one on the Structure page</translation>
        </message>
        <message>
            <source>la couche %1 n&apos;a pas de module valide : donnez-lui un module sur la page Structure</source>
            <translation>layer %1 has no valid modulus: give it one on the Structure page</translation>
        </message>
        <message>
            <source>la couche %1 n&apos;a pas de coefficient de Poisson valide : donnez-lui-en un sur la page Structure</source>
            <translation>layer %1 has no valid Poisson&apos;s ratio: give it one on the Structure page</translation>
        </message>
    </context>
    <context>
        <name>UserMatLibReader</name>
        <message>
            <source>La bibliothèque de matériaux utilisateurs n&apos;a pas été trouvée au chemin : %1</source>
            <translation>The user materials library was not found at: %1</translation>
        </message>
        <message>
            <source>La bibliothèque de matériaux utilisateurs « %1 » est refusée :</source>
            <translation>The user materials library “%1” is refused:</translation>
        </message>
        <message>
            <source>le fichier n&apos;a pas pu être ouvert.</source>
            <translation>the file could not be opened.</translation>
        </message>
        <message>
            <source>le fichier est trop volumineux pour être une bibliothèque de matériaux.</source>
            <translation>the file is too large to be a materials library.</translation>
        </message>
        <message>
            <source>le fichier n&apos;est pas un fichier texte.</source>
            <translation>the file is not a text file.</translation>
        </message>
        <message>
            <source>ligne %1 : la ligne du matériau est incomplète (%2 champs au lieu de %3).</source>
            <translation>line %1: the material&apos;s line is incomplete (%2 fields instead of %3).</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre entier.</source>
            <translation>line %1, column %2: “%3” is not a whole number.</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : « %3 » n&apos;est pas un nombre écrit avec un point décimal.</source>
            <translation>line %1, column %2: “%3” is not a number written with a decimal point.</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : %3 est hors des coefficients de Poisson qu&apos;une couche prend, %4.</source>
            <translation>line %1, column %2: %3 is beyond the Poisson&apos;s ratios a layer takes, %4.</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : %3 est hors des modules qu&apos;une couche prend, %4 (0 ou vide : module non donné).</source>
            <translation>line %1, column %2: %3 is beyond the moduli a layer takes, %4 (0 or blank: modulus not given).</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : %3 est hors des valeurs que les pages et les fichiers du gel prennent, %4.</source>
            <translation>line %1, column %2: %3 is beyond the values the frost pages and files take, %4.</translation>
        </message>
        <message>
            <source>La bibliothèque de matériaux utilisateurs « %1 » a des lignes qui ne se lisent pas ; ces lignes ne sont pas chargées :</source>
            <translation>The user materials library “%1” has lines that cannot be read; these lines are not loaded:</translation>
        </message>
        <message numerus="yes">
            <source>et %n autre(s) ligne(s).</source>
            <translation><numerusform>and %n other line.</numerusform><numerusform>and %n other lines.</numerusform></translation>
        </message>
        <message>
            <source>La bibliothèque de matériaux utilisateurs « %1 » ne contient aucun matériau à charger : les bibliothèques chargées restent inchangées.</source>
            <translation>The user materials library “%1” holds no material to load: the libraries loaded stay as they were.</translation>
        </message>
        <message>
            <source>Aucun matériau du fichier n&apos;est chargé : les bibliothèques chargées restent inchangées.</source>
            <translation>No material of the file is loaded: the libraries loaded stay as they were.</translation>
        </message>
        <message>
            <source>Les autres matériaux du fichier sont chargés.</source>
            <translation>The file&apos;s other materials are loaded.</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : %3 n&apos;est pas un kc que la méthode connaît : un nombre de %4 à %5 est attendu (0 ou vide : valeur non donnée).</source>
            <translation>line %1, column %2: %3 is not a kc the method knows: a number from %4 to %5 is expected (0 or blank: value not given).</translation>
        </message>
        <message>
            <source>ligne %1, colonne %2 : %3 n&apos;est pas une valeur que son champ des valeurs admissibles prend : %4 (0 ou vide : valeur non donnée).</source>
            <translation>line %1, column %2: %3 is not a value its admissible-value field takes: %4 (0 or blank: value not given).</translation>
        </message>
    </context>
    <context>
        <name>AeroLayerRules</name>
        <message>
            <source>la couche %1 a une épaisseur de %2 m, hors des épaisseurs %3 que la page et le fichier admettent</source>
            <translation>layer %1 has a thickness of %2 m, beyond the thicknesses %3 that the page and the file take</translation>
        </message>
        <message>
            <source>la couche %1 a un module de %2 MPa, hors des modules %3 que la page et le fichier admettent</source>
            <translation>layer %1 has a modulus of %2 MPa, beyond the moduli %3 that the page and the file take</translation>
        </message>
        <message>
            <source>la couche %1 a un coefficient de Poisson de %2, hors des coefficients %3 que les couches admettent</source>
            <translation>layer %1 has a Poisson&apos;s ratio of %2, beyond the ratios %3 that layers take</translation>
        </message>
        <message>
            <source>une épaisseur</source>
            <translation>a thickness</translation>
        </message>
        <message>
            <source>un module</source>
            <translation>a modulus</translation>
        </message>
        <message>
            <source>un coefficient de Poisson</source>
            <translation>a Poisson&apos;s ratio</translation>
        </message>
        <message>
            <source>la couche %1 a %2 de %3, avec plus de chiffres que les six chiffres significatifs que le fichier écrit</source>
            <translation>layer %1 has %2 of %3, with more digits than the six significant digits the file writes</translation>
        </message>
    </context>
    <context>
        <name>AeroMechSection</name>
        <message>
            <source>la valeur « %1 » de la clé « %2 »%3 n&apos;est pas un nombre</source>
            <translation>the value “%1” of the key “%2”%3 is not a number</translation>
        </message>
        <message>
            <source>de la couche %1</source>
            <translation>of layer %1</translation>
        </message>
        <message>
            <source>des valeurs admissibles de la couche %1</source>
            <translation>of the admissible values of layer %1</translation>
        </message>
        <message>
            <source>de l&apos;avion %1</source>
            <translation>of aircraft %1</translation>
        </message>
        <message>
            <source>la couche %1</source>
            <translation>layer %1</translation>
        </message>
        <message>
            <source>les valeurs admissibles de la couche %1</source>
            <translation>the admissible values of layer %1</translation>
        </message>
        <message>
            <source>le fichier s&apos;arrête dans l&apos;avion %1 de %2 annoncés, avant la clé « %3 »</source>
            <translation>the file ends in aircraft %1 of the %2 announced, before the key “%3”</translation>
        </message>
        <message>
            <source>l&apos;avion %1 de « %2 » nomme un second type (clé « TypeAvion », élément n°%3) avant la clé « %4 »</source>
            <translation>aircraft %1 of “%2” names a second type (key “TypeAvion”, item no. %3) before the key “%4”</translation>
        </message>
        <message>
            <source>la clé « %1 » de l&apos;avion %2 (élément n°%3) vient avant son type (clé « TypeAvion »)</source>
            <translation>the key “%1” of aircraft %2 (item no. %3) comes before its type (key “TypeAvion”)</translation>
        </message>
        <message>
            <source>l&apos;avion %1 de « %2 » n&apos;a pas de type (clé « TypeAvion ») avant la clé « %3 » (élément n°%4)</source>
            <translation>aircraft %1 of “%2” has no type (key “TypeAvion”) before the key “%3” (item no. %4)</translation>
        </message>
        <message>
            <source>le fichier s&apos;arrête à l&apos;octet %1 sans la marque de fin « EndFile » : il est coupé ou sa fin est endommagée</source>
            <translation>the file ends at byte %1 without the end mark “EndFile”: it is cut short or its end is damaged</translation>
        </message>
        <message>
            <source>le fichier n&apos;a pas la clé « Mech » qui ouvre la partie du projet</source>
            <translation>the file lacks the key “Mech” that opens the project&apos;s part</translation>
        </message>
        <message>
            <source>la clé « NbCoucheStructure » revient à l&apos;élément n°%1 : le fichier est endommagé</source>
            <translation>the key “NbCoucheStructure” comes again at item no. %1: the file is damaged</translation>
        </message>
        <message>
            <source>« NbCoucheStructure » annonce %1 couches, hors de 1 à %2</source>
            <translation>“NbCoucheStructure” announces %1 layers, outside 1 to %2</translation>
        </message>
        <message>
            <source>la clé « VABegin » (élément n°%1) ne suit pas les couches : le fichier est endommagé</source>
            <translation>the key “VABegin” (item no. %1) does not follow the layers: the file is damaged</translation>
        </message>
        <message>
            <source>« VABegin » annonce %1 blocs de valeurs admissibles pour %2 couches lues</source>
            <translation>“VABegin” announces %1 blocks of admissible values for %2 layers read</translation>
        </message>
        <message>
            <source>« %1 » annonce %2 avions, hors de 0 à %3</source>
            <translation>“%1” announces %2 aircraft, outside 0 to %3</translation>
        </message>
        <message>
            <source>le fichier n&apos;a pas de couches (clé « NbCoucheStructure »)</source>
            <translation>the file has no layers (key “NbCoucheStructure”)</translation>
        </message>
        <message>
            <source>la clé « %1 » %2 donne la classe %3, hors de 0 à %4</source>
            <translation>the key “%1” %2 gives the class %3, beyond 0 to %4</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » des valeurs admissibles de la couche %3 (élément n°%4) nomme « %5 », qui n&apos;est pas une valeur admissible d&apos;une couche</source>
            <translation>the value “%1” of the key “%2” of the admissible values of layer %3 (item no. %4) names “%5”, which is not an admissible value of a layer</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » des valeurs admissibles de la couche %3 (élément n°%4) nomme « %5 » deux fois</source>
            <translation>the value “%1” of the key “%2” of the admissible values of layer %3 (item no. %4) names “%5” twice</translation>
        </message>
        <message>
            <source>les valeurs admissibles de la couche %1 tiennent « %2 » pour saisie (élément n°%3) sans en donner la valeur (clé « %4 »)</source>
            <translation>the admissible values of layer %1 hold “%2” as typed (item no. %3) without giving its value (key “%4”)</translation>
        </message>
        <message>
            <source>d&apos;une couche libre (« Autre »)</source>
            <translation>of a free layer (“Autre”)</translation>
        </message>
        <message>
            <source>d&apos;une couche de type « %1 »</source>
            <translation>of a layer of type “%1”</translation>
        </message>
        <message>
            <source>dans un projet ACR/PCR, la ligne %1 ne montre que le risque et Hs</source>
            <translation>in an ACR/PCR project, the row %1 shows only the risk and Hs</translation>
        </message>
        <message>
            <source>dans un projet « Chaussées souples », la ligne %1 ne montre pas %2</source>
            <translation>in a “Flexible pavements” project, the row %1 does not show %2</translation>
        </message>
        <message>
            <source>%1 est tenue pour saisie (clé « %2 », élément n°%3), mais la page Structure ne la montre pas : %4</source>
            <translation>%1 is held as typed (key “%2”, item no. %3), but the Structure page does not show it: %4</translation>
        </message>
        <message>
            <source>le critère σT n&apos;a pas de loi d&apos;endommagement sous les avions</source>
            <translation>the σT criterion has no damage law under aircraft</translation>
        </message>
        <message>
            <source>les critères sont 0 (« Aucun »), 1 (« epsiT ») et 3 (« epsiZ »)</source>
            <translation>the criteria are 0 (“None”), 1 (“epsiT”) and 3 (“epsiZ”)</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » de la couche %3 (élément n°%4) n&apos;est pas un critère que la page Structure offre : %5</source>
            <translation>the value “%1” of the key “%2” of layer %3 (item no. %4) is not a criterion the Structure page offers: %5</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » %3 (élément n°%4) n&apos;est pas un nombre entier</source>
            <translation>the value “%1” of the key “%2” %3 (item no. %4) is not a whole number</translation>
        </message>
        <message>
            <source>la valeur saisie « %1 » de la clé « %2 » de la couche %3 (élément n°%4)</source>
            <translation>the typed value “%1” of the key “%2” of layer %3 (item no. %4)</translation>
        </message>
        <message>
            <source>%1 n&apos;est pas une valeur que son champ prend : %2</source>
            <translation>%1 is not a value its field takes: %2</translation>
        </message>
        <message>
            <source>%1 a plus de chiffres que les %2 chiffres significatifs que le fichier écrit</source>
            <translation>%1 has more digits than the %2 significant digits the file writes</translation>
        </message>
        <message>
            <source>la clé « %1 » revient dans les valeurs admissibles de la couche %2 (élément n°%3) : une valeur y est donnée deux fois, ou la clé « EndVA » qui les ferme manque</source>
            <translation>the key “%1” comes again in the admissible values of layer %2 (item no. %3): a value is given twice in them, or the key “EndVA” that closes them is missing</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » %3 (élément n°%4) est hors de %5 que la page du trafic prend</source>
            <translation>the value “%1” of the key “%2” %3 (item no. %4) is outside %5 that the traffic page takes</translation>
        </message>
        <message>
            <source>l&apos;intervalle [%1 ; %2]</source>
            <translation>the range [%1; %2]</translation>
        </message>
        <message>
            <source>l&apos;intervalle [%1 ; %2] (%3)</source>
            <translation>the range [%1; %2] (%3)</translation>
        </message>
        <message>
            <source>la clé « %1 » revient dans la couche %2 (élément n°%3) avant la clé « EndStructure » qui la ferme</source>
            <translation>the key “%1” comes again in layer %2 (item no. %3) before the key “EndStructure” that closes it</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » de la couche %3 (élément n°%4) nomme « %5 » ; une couche tient saisis %6</source>
            <translation>the value “%1” of the key “%2” of layer %3 (item no. %4) names “%5”; a layer holds typed %6</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » de la couche %3 (élément n°%4) nomme « %5 » deux fois</source>
            <translation>the value “%1” of the key “%2” of layer %3 (item no. %4) names “%5” twice</translation>
        </message>
        <message>
            <source>la clé « %1 » revient à l&apos;élément n°%2 : le fichier ne dit pas quelle valeur vaut</source>
            <translation>the key “%1” comes again at item no. %2: the file does not say which value holds</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « %2 » n&apos;est pas l&apos;état d&apos;une case à cocher : 0 ou 1 est attendu</source>
            <translation>the value “%1” of the key “%2” is not the state of a check box: 0 or 1 is expected</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « PeriodeCalcul » n&apos;est pas une période que la page Trafic prend : de %2 à %3 ans est attendu</source>
            <translation>the value “%1” of the key “PeriodeCalcul” is not a period the Traffic page takes: %2 to %3 years is expected</translation>
        </message>
        <message>
            <source>la valeur « %1 » de la clé « TypeFondGnt » n&apos;est pas un type de gnt en fondation que la liste offre : 0 (gnt1/gnt1), 1 (gnt1/gnt2) ou 2 (gnt2/gnt2) est attendu</source>
            <translation>the value “%1” of the key “TypeFondGnt” is not a foundation UGM type the list offers: 0 (gnt1/gnt1), 1 (gnt1/gnt2) or 2 (gnt2/gnt2) is expected</translation>
        </message>
    </context>
    <context>
        <name>QuantityRule</name>
        <message>
            <source>de %1 à %2</source>
            <translation>from %1 to %2</translation>
        </message>
    </context>
    <context>
        <name>MessageNumber</name>
        <message>
            <source>,</source>
            <extracomment>The decimal mark of the numbers the messages write: a comma in French, a point in English.</extracomment>
            <translation>.</translation>
        </message>
    </context>
    <context>
        <name>RiskRange</name>
        <message>
            <source>un nombre de %1 à %2, les risques que la méthode évalue</source>
            <translation>a number from %1 to %2, the risks the method evaluates</translation>
        </message>
        <message>
            <source>le risque (%) est %1</source>
            <translation>the risk (%) is %1</translation>
        </message>
    </context>
    <context>
        <name>AdmissibleLedger</name>
        <message>
            <location filename="../road/admissibleledger.cpp" line="1" />
            <source>risque</source>
            <translation>risk</translation>
        </message>
        <message>
            <location filename="../road/admissibleledger.cpp" line="1" />
            <source>pente b</source>
            <translation>slope b</translation>
        </message>
        <message>
            <location filename="../road/admissibleledger.cpp" line="1" />
            <source>critère</source>
            <translation>criterion</translation>
        </message>
        <message>
            <location filename="../road/admissibleledger.cpp" line="1" />
            <source>trafic PL</source>
            <translation>traffic PL</translation>
        </message>
        <message>
            <location filename="../road/admissibleledger.cpp" line="1" />
            <source>matériau</source>
            <translation>material</translation>
        </message>
    </context>
    <context>
        <name>ProjectFiles</name>
        <message>
            <source>le fichier est vide</source>
            <translation>the file is empty</translation>
        </message>
        <message>
            <source>le fichier ne commence pas par l&apos;en-tête d&apos;un projet routier : ce n&apos;est pas un projet de ce module, ou son début est endommagé</source>
            <translation>the file does not begin with the head of a road project: it is not a project of this module, or its beginning is damaged</translation>
        </message>
        <message>
            <source>le fichier ne commence pas par l&apos;en-tête d&apos;un projet de dimensionnement aéronautique : ce n&apos;est pas un projet de ce module, ou son début est endommagé</source>
            <translation>the file does not begin with the head of an airfield design project: it is not a project of this module, or its beginning is damaged</translation>
        </message>
        <message>
            <source>le fichier ne commence pas par l&apos;en-tête d&apos;un projet ACR/PCR : ce n&apos;est pas un projet de ce module, ou son début est endommagé</source>
            <translation>the file does not begin with the head of an ACR/PCR project: it is not a project of this module, or its beginning is damaged</translation>
        </message>
        <message>
            <source>c&apos;est un projet ACR/PCR : il s&apos;ouvre dans le module ACR/PCR, pas dans le dimensionnement des chaussées souples</source>
            <translation>it is an ACR/PCR project: it opens in the ACR/PCR module, not in the flexible pavement design</translation>
        </message>
        <message>
            <source>c&apos;est un projet de dimensionnement de chaussée souple : il s&apos;ouvre dans le module Chaussées souples, pas dans le module ACR/PCR</source>
            <translation>it is a flexible pavement design project: it opens in the Flexible pavements module, not in the ACR/PCR module</translation>
        </message>
    </context>
    <context>
        <name>RC_spin</name>
        <message>
            <source>%1 : la valeur %2 est conservée.</source>
            <translation>%1: the value %2 is kept.</translation>
        </message>
        <message>
            <source>%1 n'est pas un nombre entier : la valeur %2 est conservée.</source>
            <translation>%1 is not a whole number: the value %2 is kept.</translation>
        </message>
    </context>
    <context>
        <name>TypedNumber</name>
        <message>
            <source>Un nombre est attendu</source>
            <translation>A number is expected</translation>
        </message>
        <message>
            <source>« %1 » n'est pas un nombre</source>
            <translation>“%1” is not a number</translation>
        </message>
        <message>
            <source>« %1 » est trop grand pour être un nombre</source>
            <translation>“%1” is too large to be a number</translation>
        </message>
        <message>
            <source>« %1 » est trop près de 0 pour être un nombre</source>
            <translation>“%1” is too close to 0 to be a number</translation>
        </message>
    </context>
    <context>
        <name>UserConfFile</name>
        <message>
            <source>les octets %1 à %2</source>
            <translation>bytes %1 to %2</translation>
        </message>
        <message numerus="yes">
            <source>%n projet(s) récent(s)</source>
            <translation><numerusform>%n recent project</numerusform><numerusform>%n recent projects</numerusform></translation>
        </message>
        <message>
            <source>, aucune bibliothèque utilisateur</source>
            <translation>, no user library</translation>
        </message>
        <message>
            <source>, la bibliothèque utilisateur %1</source>
            <translation>, the user library %1</translation>
        </message>
        <message>
            <source>Le fichier de configuration %1 est endommagé : %2 n&apos;ont pas pu être lus, les réglages qu&apos;ils portaient sont perdus. Le reste est gardé (%3). Le fichier ne sera récrit que si la configuration change.</source>
            <translation>The configuration file %1 is damaged: %2 could not be read, the settings they held are lost. The rest is kept (%3). The file will be written again only if the configuration changes.</translation>
        </message>
    </context>
    <context>
        <name>HandOverLine</name>
        <message>
            <source>autre</source>
            <translation>other</translation>
        </message>
    </context>
    <context>
        <name>AVTrafficForm</name>
        <message>
            <source>« %1 » refusé : %2. La valeur %3 est conservée.</source>
            <translation>“%1” refused: %2. The value %3 is kept.</translation>
        </message>
        <message>
            <source>« %1 » refusé : %2.</source>
            <translation>“%1” refused: %2.</translation>
        </message>
    </context>
    <context>
        <name>ProfileTraffic</name>
        <message>
            <location filename="../teq/profiletraffic.cpp" line="1" />
            <source>Profils de l&apos;heure du %1 : %2 PL comptés pour %3 PL que le tableau donne à cette heure.</source>
            <translation>Profiles of the hour of %1: %2 HV counted out of %3 HV that the table gives at that hour.</translation>
        </message>
        <message>
            <location filename="../teq/profiletraffic.cpp" line="1" />
            <source>Profils du %1 au %2, %3 heures : %4 PL comptés pour %5 PL que le tableau donne à ces heures.</source>
            <translation>Profiles from %1 to %2, %3 hours: %4 HV counted out of %5 HV that the table gives at those hours.</translation>
        </message>
        <message>
            <location filename="../teq/profiletraffic.cpp" line="1" />
            <source>1 heure sans profil n&apos;est pas comptée, %1 PL : %2.</source>
            <translation>1 hour without a profile is not counted, %1 HV: %2.</translation>
        </message>
        <message>
            <location filename="../teq/profiletraffic.cpp" line="1" />
            <source>%1 heures sans profil ne sont pas comptées, %2 PL : %3.</source>
            <translation>%1 hours without a profile are not counted, %2 HV: %3.</translation>
        </message>
        <message>
            <location filename="../teq/profiletraffic.cpp" line="1" />
            <source>%1 (%2 profils)</source>
            <translation>%1 (%2 profiles)</translation>
        </message>
        <message>
            <location filename="../teq/profiletraffic.cpp" line="1" />
            <source>1 heure a plusieurs profils, qui se partagent son trafic : %1.</source>
            <translation>1 hour has several profiles, which share its traffic: %1.</translation>
        </message>
        <message>
            <location filename="../teq/profiletraffic.cpp" line="1" />
            <source>%1 heures ont plusieurs profils, qui se partagent le trafic de leur heure : %2.</source>
            <translation>%1 hours have several profiles, which share the traffic of their hour: %2.</translation>
        </message>
    </context>
    <context>
        <name>TypedValue</name>
        <message>
            <source>est nommée deux fois</source>
            <translation>is named twice</translation>
        </message>
        <message>
            <source>n&apos;est pas une valeur thermique de la couche</source>
            <translation>is not a thermal value of the layer</translation>
        </message>
        <message>
            <source>n&apos;est pas une valeur de la couche</source>
            <translation>is not a value of the layer</translation>
        </message>
        <message>
            <source>« %1 » %2 ; les valeurs thermiques qu&apos;une couche tient saisies sont %3, chacune une fois</source>
            <translation>“%1” %2; the thermal values a layer holds typed are %3, each once</translation>
        </message>
        <message>
            <source>« %1 » %2 ; les valeurs qu&apos;une couche tient saisies sont %3, chacune une fois</source>
            <translation>“%1” %2; the values a layer holds typed are %3, each once</translation>
        </message>
    </context>
</TS>
