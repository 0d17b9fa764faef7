<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BiblioStructWindow</name>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="135"/>
        <source>Vorel2</source>
        <translation>Vorel2</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="135"/>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="180"/>
        <source>Bibliothèque des structures</source>
        <translation>Structure library</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="218"/>
        <source>Type de voie</source>
        <translation>Road type</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="283"/>
        <source>Classe de portance</source>
        <translation>Bearing capacity class</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="294"/>
        <source>plateforme pf2</source>
        <translation>platform pf2</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="294"/>
        <source>plateforme pf3</source>
        <translation>platform pf3</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="294"/>
        <source>plateforme pf4</source>
        <translation>platform pf4</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="307"/>
        <source>Choix de la phase</source>
        <translation>Phase choice</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="307"/>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="319"/>
        <source>Phase 1</source>
        <translation>Phase 1</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="319"/>
        <source>Phase 2</source>
        <translation>Phase 2</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="333"/>
        <source>Classe trafic (NPL en millions)</source>
        <translation>Traffic class (NPL in millions)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="377"/>
        <source>Type de structure</source>
        <translation>Structure type</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="419"/>
        <source>Schéma de la structure</source>
        <translation>Structure schema</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="434"/>
        <source>Pas de structure</source>
        <translation>No structure</translation>
    </message>
    <message>
        <location filename="../qml/ihm/common/BiblioStructWindow.qml" line="479"/>
        <source>Sélectionner la structure</source>
        <translation>Select the structure</translation>
    </message>
</context>
<context>
    <name>Courbe2D</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/Courbe2D.qml" line="76"/>
        <source>Choix des courbes</source>
        <translation>Curve selection</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/Courbe2D.qml" line="162"/>
        <source>Profondeur (m)</source>
        <translation>Depth (m)</translation>
    </message>
</context>
<context>
    <name>DR_win</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="63"/>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="65"/>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="67"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="153"/>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="69"/>
        <source>Paramétrer</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="71"/>
        <source>Rapport mécanique</source>
        <translation>Mechanical report</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="84"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="88"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="90"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="92"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="94"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="96"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="98"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="100"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="102"/>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="84"/>
        <source>Les modifications non sauvegardées vont être perdues. Voulez vous vraiment continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="86"/>
        <source>Les paramètres mécaniques des matériaux proviennent du catalogue 1998.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="86"/>
        <source>Les structures listées comprennent toutes celles du catalogue 98 et quelques unes issues de tests expérimentaux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="88"/>
        <source>Load : au moins deux paramètres doivent être configurés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="90"/>
        <source>Load : longueur de l&apos;entraxe nulle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="92"/>
        <source>Load : rayon nul.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="94"/>
        <source>Load : pression nulle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="96"/>
        <source>Load : poids/roue nul.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="98"/>
        <source>Load : la charge est invalide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="100"/>
        <source>L&apos;enregistrement du projet a échoué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="102"/>
        <source>Le fichier projet n&apos;a pas pu être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="104"/>
        <source>Message vide</source>
        <translation>Empty message</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="155"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="190"/>
        <source>Fichiers (*.zmsp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="155"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="190"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="504"/>
        <source>Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="188"/>
        <source>Sélection du fichier projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="321"/>
        <source>Mécanique</source>
        <translation>Mechanics</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="334"/>
        <source>Gel</source>
        <translation>Frost</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="347"/>
        <source>Accueil</source>
        <translation type="unfinished">Home</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="380"/>
        <source>Projet</source>
        <translation>Project</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="431"/>
        <source>Calcul automatique de Sh (assise) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="441"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="603"/>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="441"/>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="595"/>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="453"/>
        <source>Annuler</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="460"/>
        <source>Valider</source>
        <translation type="unfinished">Confirm</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="491"/>
        <source>La bibliothèque de matériaux utilisateurs n&apos;a pas été trouvée au chemin : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="498"/>
        <source>Autre chemin</source>
        <translation>Other path</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="502"/>
        <source>Sélection d&apos;un autre chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="504"/>
        <source>Fichiers (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="520"/>
        <source>Sans bibliothèque</source>
        <translation>Without library</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="533"/>
        <source>Avec une bibliothèque utilisateur déjà chargée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="533"/>
        <source>Attention : peut être différente de l&apos;originale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="545"/>
        <source>Retour</source>
        <translation type="unfinished">Back</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/DR_win.qml" line="595"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>ExpRoadProject</name>
    <message>
        <location filename="../loads/exproadproject.cpp" line="176"/>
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
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="82"/>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="281"/>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="85"/>
        <source>Etes-vous sûr(e) de vouloir conserver la configuration actuelle ?</source>
        <translation>Do you want to keep the current settings?</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="85"/>
        <source>Si aucune action n&apos;est effectuée, les paramètres seront reconfigurés dans </source>
        <translation>Without an answer, the previous settings come back in </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="148"/>
        <source>Configuration</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="164"/>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="195"/>
        <source>Couleurs</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="213"/>
        <source>Taille de l&apos;affichage</source>
        <translation>Display size</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="255"/>
        <source>Ecran haute résolution</source>
        <translation>High-resolution screen</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MConf/MConf_win.qml" line="272"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MM_calcul</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="53"/>
        <source>Calcul</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="63"/>
        <source>Inclure dans
l&apos;historique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="71"/>
        <source>Courbes 2D</source>
        <translation>2D curves</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="106"/>
        <source>Résultats du calcul</source>
        <translation>Calculation results</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="106"/>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="114"/>
        <source>Valeurs de dimensionnement</source>
        <translation>Design values</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="114"/>
        <source>Contraintes</source>
        <translation>Stresses</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="114"/>
        <source>Déformations</source>
        <translation>Strains</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="122"/>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="132"/>
        <source>centre de la roue</source>
        <translation>wheel centre</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="132"/>
        <source>milieu du jumelage</source>
        <translation>between the twin wheels</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="142"/>
        <source>Déflexion = </source>
        <translation>Deflection = </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="142"/>
        <source>Rayon de courbure = </source>
        <translation>Radius of curvature = </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164"/>
        <source>Ep. (m)</source>
        <translation>Th. (m)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164"/>
        <source>Mod. (MPa)</source>
        <translation>Mod. (MPa)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164"/>
        <source>Nu (-)</source>
        <translation>Nu (-)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="164"/>
        <source>Zcalc (m)</source>
        <translation>Zcalc (m)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/calcul/MM_calcul.qml" line="259"/>
        <source>Attention : la hauteur de l&apos;assise a pu être modifiée pour le calcul de valeurs admissibles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MM_charge</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="38"/>
        <source>Charge</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="48"/>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="56"/>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="64"/>
        <source>Inclure dans
l&apos;historique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="88"/>
        <source>Charge de référence</source>
        <translation>Reference load</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="99"/>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="107"/>
        <source>Jumelage standard français</source>
        <translation>French standard twin wheel</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="107"/>
        <source>Autre jumelage</source>
        <translation>Other twin wheel</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="107"/>
        <source>Roue isolée</source>
        <translation>Single wheel</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="133"/>
        <source>rayon R (m) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="155"/>
        <source>pression (MPa) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="177"/>
        <source>poids/roue (kN) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/charge/MM_charge.qml" line="198"/>
        <source>entraxe d (m) =</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MM_starter</name>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="103"/>
        <source>Dimensionnement routier</source>
        <translation type="unfinished">Road design</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="127"/>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="128"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="128"/>
        <source>Dimensionnement d&apos;une chaussée en 3 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="139"/>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="140"/>
        <source>Calcul de valeurs admissibles</source>
        <translation>Admissible values calculation</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="140"/>
        <source>Calcul des déformations et contraintes admissibles dans un matériau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="155"/>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="156"/>
        <source>Expert

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="156"/>
        <source>Fonctionnalités étendues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="172"/>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="173"/>
        <source>Température équivalente</source>
        <translation>Equivalent temperature</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="173"/>
        <source>Recherche</source>
        <translation>Research</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="202"/>
        <source>Nouveau projet</source>
        <translation>New project</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="215"/>
        <source>Ouvrir projet</source>
        <translation>Open project</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="221"/>
        <source>Sélection du fichier projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="224"/>
        <source>Fichiers (*.zmsp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="224"/>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="328"/>
        <source>Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="241"/>
        <source>Récents</source>
        <translation>Recent</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="313"/>
        <source>La bibliothèque de matériaux utilisateurs n&apos;a pas été trouvée au chemin : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="321"/>
        <source>Autre chemin</source>
        <translation>Other path</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="325"/>
        <source>Sélection d&apos;un autre chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="328"/>
        <source>Fichiers (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="341"/>
        <source>Sans bibliothèque</source>
        <translation>Without library</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="349"/>
        <source>Avec une bibliothèque utilisateur déjà chargée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="349"/>
        <source>Attention : peut être différente de l&apos;originale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/MM_starter.qml" line="356"/>
        <source>Retour</source>
        <translation type="unfinished">Back</translation>
    </message>
</context>
<context>
    <name>MM_struct</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="43"/>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="52"/>
        <source>Nouvelle</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="56"/>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="60"/>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="64"/>
        <source>Inclure dans
l&apos;historique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="68"/>
        <source>Bibliothèque
structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="72"/>
        <source>Bibliothèque
matériaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="76"/>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="125"/>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="140"/>
        <source>Nombre de couches</source>
        <translation>Number of layers</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Epaisseur</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Module</source>
        <translation>Modulus</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Nu</source>
        <translation>Nu</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Bibliothèque</source>
        <translation>Library</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Matériau</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Température</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Fréquence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/structure/MM_struct.qml" line="160"/>
        <source>Assise</source>
        <translation>Base course</translation>
    </message>
</context>
<context>
    <name>MM_trafic</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="36"/>
        <source>Trafic</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="46"/>
        <source>Inclure dans l&apos;historique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="64"/>
        <source>Trafic cumulé PL :</source>
        <translation>Cumulated HV traffic:</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="83"/>
        <source>Calculer PL</source>
        <translation>Calculate HV</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="98"/>
        <source>Moyenne journalière annuelle (MJA) :</source>
        <translation>Annual average daily traffic (AADT):</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="119"/>
        <source>Taux d&apos;accroissement (%) :</source>
        <translation>Growth rate (%):</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="137"/>
        <source>géométrique</source>
        <translation>geometric</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="137"/>
        <source>arithmétique</source>
        <translation>arithmetic</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/trafic/MM_trafic.qml" line="145"/>
        <source>Durée de service (années) :</source>
        <translation>Service life (years):</translation>
    </message>
</context>
<context>
    <name>MM_win</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="17"/>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="19"/>
        <source>Charge</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="21"/>
        <source>Trafic</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="23"/>
        <source>Valeurs admissibles</source>
        <translation>Admissible values</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/MM_win.qml" line="25"/>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>MaterialDB</name>
    <message>
        <location filename="../model/materialdb.cpp" line="595"/>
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
        <location filename="../app/projectfileheader.cpp" line="15"/>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
</context>
<context>
    <name>RoadLoadForm</name>
    <message>
        <location filename="../road/roadloadform.cpp" line="92"/>
        <source>Deux paramètres sont déjà donnés : décochez-en un avant d&apos;en choisir un autre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadloadform.cpp" line="145"/>
        <source>Valeur refusée : un nombre positif est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoadMaterialLists</name>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="13"/>
        <source>NFP98-086 2011</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="15"/>
        <source>Catalogue 1998</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="17"/>
        <source>NFP98-086 2019</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="24"/>
        <location filename="../road/roadmateriallists.cpp" line="44"/>
        <source>autre</source>
        <translation>other</translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="80"/>
        <source>Bitum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="82"/>
        <source>MTLH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="84"/>
        <location filename="../road/roadmateriallists.cpp" line="102"/>
        <source>Bétons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="86"/>
        <source>Gnt/Sols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="88"/>
        <source>STLH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="98"/>
        <source>Matériaux bitumineux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="100"/>
        <source>Matériaux traités aux liants hydrauliques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="104"/>
        <source>Graves non traitées et sols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadmateriallists.cpp" line="106"/>
        <source>Sols traités aux liants hydrauliques</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoadResultsModels</name>
    <message>
        <location filename="../road/roadresultsmodels.cpp" line="55"/>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoadStructureModel</name>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="124"/>
        <source>base</source>
        <translation>base</translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="126"/>
        <source>glissant</source>
        <translation>sliding</translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="128"/>
        <source>collé</source>
        <translation>bonded</translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="130"/>
        <source>1/2 collé</source>
        <translation>semi-bonded</translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="132"/>
        <source>erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="281"/>
        <source>Norme française</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="281"/>
        <source> : NF P98-086</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="283"/>
        <source>Température standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="283"/>
        <source> : 15°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="285"/>
        <source>Fréquence standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="285"/>
        <source> : 10Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="343"/>
        <source>La plate-forme est semi-infinie : son épaisseur ne se modifie pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="347"/>
        <source>Épaisseur refusée : un nombre de mètres strictement positif est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="362"/>
        <source>Module refusé : un nombre de MPa strictement positif est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="378"/>
        <source>Coefficient de Poisson refusé : une valeur de 0 à 0,5 est attendue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="393"/>
        <source>Température refusée : un nombre entier de -15 à 60 °C est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="396"/>
        <source>Température refusée : hors de la table des modules du matériau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="414"/>
        <source>Fréquence refusée : un nombre entier de 2 à 30 Hz est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="417"/>
        <source>Fréquence refusée : hors de la table des modules du matériau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="433"/>
        <source> mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadstructuremodel.cpp" line="548"/>
        <source>autre</source>
        <translation>other</translation>
    </message>
</context>
<context>
    <name>RoadTrafficForm</name>
    <message>
        <location filename="../road/roadtrafficform.cpp" line="127"/>
        <source>Trafic cumulé PL : un nombre strictement positif est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadtrafficform.cpp" line="152"/>
        <source>Moyenne journalière annuelle : un nombre strictement positif est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadtrafficform.cpp" line="154"/>
        <source>Taux d&apos;accroissement : un nombre supérieur à -100 % est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadtrafficform.cpp" line="156"/>
        <source>Durée de service : au moins un an est attendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../road/roadtrafficform.cpp" line="158"/>
        <source>Avec ce taux arithmétique négatif, le trafic cumulé deviendrait négatif avant la fin de la durée de service.</source>
        <translation type="unfinished"></translation>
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
        <location filename="../road/stdroadproject.cpp" line="264"/>
        <source>Projet %1</source>
        <translation>Project %1</translation>
    </message>
    <message>
        <location filename="../road/stdroadproject.cpp" line="487"/>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <location filename="../road/stdroadproject.cpp" line="547"/>
        <source>roue</source>
        <translation>wheel</translation>
    </message>
    <message>
        <location filename="../road/stdroadproject.cpp" line="548"/>
        <source>jumelage</source>
        <translation>twin</translation>
    </message>
    <message>
        <location filename="../road/stdroadprojectfiles.cpp" line="149"/>
        <location filename="../road/stdroadprojectfiles.cpp" line="179"/>
        <source>dd/MM/yyyy</source>
        <translation type="unfinished">dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../road/stdroadprojectfiles.cpp" line="150"/>
        <location filename="../road/stdroadprojectfiles.cpp" line="180"/>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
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
    <name>StructureSchema</name>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/StructureSchema.qml" line="24"/>
        <source>Schéma de structure</source>
        <translation>Structure schema</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/StructureSchema.qml" line="87"/>
        <location filename="../catalogue/structureschema.cpp" line="69"/>
        <source>infini</source>
        <translation>infinite</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/MG/mech/StructureSchema.qml" line="121"/>
        <source>Hauteur d&apos;assise</source>
        <translation>Base course height</translation>
    </message>
    <message>
        <location filename="../catalogue/structureschema.cpp" line="56"/>
        <source>glissant</source>
        <translation>sliding</translation>
    </message>
    <message>
        <location filename="../catalogue/structureschema.cpp" line="58"/>
        <source>collé</source>
        <translation>bonded</translation>
    </message>
    <message>
        <location filename="../catalogue/structureschema.cpp" line="60"/>
        <source>1/2 collé</source>
        <translation>semi-bonded</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="555"/>
        <source>Les modifications non sauvegardées seront perdues. Quitter Vorel2 ?</source>
        <translation>Unsaved changes will be lost. Quit Vorel2?</translation>
    </message>
    <message>
        <location filename="../qml/main.qml" line="565"/>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../qml/main.qml" line="579"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>newProject</name>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="73"/>
        <source>Dimensionnement routier</source>
        <translation type="unfinished">Road design</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="96"/>
        <source>Nom du projet</source>
        <translation>Project name</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="111"/>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="125"/>
        <source>Descriptif</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="147"/>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="169"/>
        <source>Répertoire</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="191"/>
        <source>Parcourir</source>
        <translation>Browse</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="195"/>
        <source>Sauvegarde du fichier projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="197"/>
        <source>Fichiers (*.zmsp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="197"/>
        <source>Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/starter/newProject.qml" line="211"/>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>va_ext</name>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="44"/>
        <source>Calcul des valeurs admissibles</source>
        <translation>Admissible values calculation</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="52"/>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="64"/>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="53"/>
        <source>Les modifications non sauvegardées vont être perdues. Voulez vous vraiment continuer ?</source>
        <translation>Unsaved changes will be lost. Do you really want to continue?</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="70"/>
        <source>Vous ne pouvez sélectionner que 3 éléments !</source>
        <translation>You can select only 3 items!</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="91"/>
        <source>Librairies</source>
        <translation>Libraries</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="98"/>
        <source>Matériaux</source>
        <translation>Materials</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="104"/>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="585"/>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="111"/>
        <source>NE(CAM, PL)</source>
        <translation>NE(CAM, HV)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="118"/>
        <source>ε_T adm.</source>
        <translation>adm. ε_T</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="125"/>
        <source>σ_T adm.</source>
        <translation>adm. σ_T</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="132"/>
        <source>ε_Z adm.</source>
        <translation>adm. ε_Z</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="138"/>
        <source>NE(ε_T)</source>
        <translation>NE(ε_T)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="138"/>
        <source>NE(ε_Z)</source>
        <translation>NE(ε_Z)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="138"/>
        <source>NE(σ_T)</source>
        <translation>NE(σ_T)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="148"/>
        <source>risque(ε_T)</source>
        <translation>risk(ε_T)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="148"/>
        <source>risque(ε_Z)</source>
        <translation>risk(ε_Z)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="148"/>
        <source>risque(σ_T)</source>
        <translation>risk(σ_T)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="177"/>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="190"/>
        <source>1 Trafic</source>
        <translation>1 Traffic</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="201"/>
        <source>MJA (-) :</source>
        <translation>AADT (-) :</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="202"/>
        <source>Moyenne journalière annuelle </source>
        <translation>Annual average daily traffic </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="204"/>
        <source>TxAG (%) :</source>
        <translation>GGR (%) :</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="205"/>
        <source>Taux d&apos;accroissement géométrique </source>
        <translation>Geometric growth rate </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="207"/>
        <source>TxAA (%) :</source>
        <translation>AGR (%) :</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="208"/>
        <source>Taux d&apos;acroissement arithmétique </source>
        <translation>Arithmetic growth rate </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="210"/>
        <source>Service (années)</source>
        <translation>Service (years)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="211"/>
        <source>Durée de service </source>
        <translation>Service life </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="213"/>
        <source>PL (-)</source>
        <translation>HV (-)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="214"/>
        <source>Trafic cumulé </source>
        <translation>Cumulated traffic </translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="260"/>
        <source>Erreur lors du calcul, 
veuillez vérifier les champs</source>
        <translation>Calculation error, 
please check the fields</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="265"/>
        <source>2 Valeurs admissibles</source>
        <translation>2 Admissible values</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="278"/>
        <source>autre</source>
        <translation>other</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285"/>
        <source>Bitumineux</source>
        <translation>Bituminous</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285"/>
        <source>MTLH</source>
        <translation>HBM</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285"/>
        <source>Béton</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="285"/>
        <source>Gnt et sols</source>
        <translation>Granular and soils</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="298"/>
        <source>coefficient CAM</source>
        <translation>CAM coefficient</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="303"/>
        <source>risque (%)</source>
        <translation>risk (%)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="309"/>
        <source>trafic équivalent NE</source>
        <translation>equivalent traffic NE</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="314"/>
        <source>ε_6 (µ)</source>
        <translation>ε_6 (µ)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="320"/>
        <source>σ_6 (MPa)</source>
        <translation>σ_6 (MPa)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="326"/>
        <source>-1/b</source>
        <translation>-1/b</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="332"/>
        <source>E(10°C, 10Hz) (MPa)</source>
        <translation>E(10°C, 10Hz) (MPa)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="338"/>
        <source>E(θ_eq, f) (MPa)</source>
        <translation>E(θ_eq, f) (MPa)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="344"/>
        <source>1/Kd (discontinuité)</source>
        <translation>1/Kd (discontinuity)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="350"/>
        <source>S_h</source>
        <translation>S_h</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="356"/>
        <source>S_n</source>
        <translation>S_n</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="365"/>
        <source>Kr (risque)</source>
        <translation>Kr (risk)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="384"/>
        <source>Kc (calage)</source>
        <translation>Kc (calibration)</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408"/>
        <source>Ks : E(MPa) sousjacent 
</source>
        <translation>Ks: underlying E(MPa) 
</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408"/>
        <source>égal ou sup. à 120 MPa</source>
        <translation>equal to or above 120 MPa</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408"/>
        <source>compris dans [20,50[</source>
        <translation>within [20,50[</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408"/>
        <source>compris dans [50,80[</source>
        <translation>within [50,80[</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="408"/>
        <source>compris dans [80,120[</source>
        <translation>within [80,120[</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="428"/>
        <source>coefficient A</source>
        <translation>coefficient A</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="434"/>
        <source>pente b</source>
        <translation>slope b</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="441"/>
        <source>3 Résultats</source>
        <translation>3 Results</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="463"/>
        <source>Identification inverse de NE</source>
        <translation>Inverse identification of NE</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="477"/>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="562"/>
        <source>Déformation</source>
        <translation>Strain</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="477"/>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="562"/>
        <source>Contrainte</source>
        <translation>Stress</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="488"/>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="521"/>
        <source>Trafic cumulé</source>
        <translation>Cumulated traffic</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="500"/>
        <source>Calculer NE</source>
        <translation>Calculate NE</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="509"/>
        <source>Coefficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="538"/>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="595"/>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="550"/>
        <source>Identification inverse du risque</source>
        <translation>Inverse identification of the risk</translation>
    </message>
    <message>
        <location filename="../qml/ihm/MDR/va/va_ext.qml" line="573"/>
        <source>Risque</source>
        <translation>Risk</translation>
    </message>
</context>
</TS>
