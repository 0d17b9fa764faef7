import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The message strip at the foot of the road design window, shared by all its pages: the message of a code, with
// "Oui"/"Non" for the question of code 0 and "Ok" for the others. It opens while shown.
Rectangle {
    id: root

    property int messageCase: 0
    // What the message names: why a save or a note failed, or where a note was written.
    property string detail: ""
    property bool shown: false
    readonly property int messageType: messageCase === 0 ? 0 : 1

    signal yes()
    signal no()

    function withDetail() {
        return detail ? "\n" + detail : "";
    }

    function messageText(code) {
        switch (code) {
        case 0:
            return qsTr("Attention") + "\n" + qsTr("Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?");
        case 1:
            return qsTr("Les paramètres mécaniques des matériaux proviennent du catalogue 1998.") + "\n" + qsTr("Les structures listées comprennent toutes celles du catalogue 98 et quelques unes issues de tests expérimentaux.");
        case 4:
            return qsTr("Transfert de la structure au module routier standard") + "\n" + qsTr("Vous devez sélectionner un matériau routier si vous avez choisi une bibliothèque !");
        case 5:
            return qsTr("Calcul automatique de e") + "\n" + qsTr("Vous devez sélectionner un matériau routier normalisé pour chaque couche.");
        case 6:
            return qsTr("Calcul automatique de e") + "\n" + qsTr("Veuillez coupler la vérification au gel au calcul mécanique.");
        case 7:
            return qsTr("Calcul automatique de e") + "\n" + qsTr("Veuillez choisir une couche.");
        case 8:
            return qsTr("Calcul automatique de e") + "\n" + qsTr("Veuillez choisir un critère.");
        case 9:
            return qsTr("Attention") + "\n" + qsTr("Load : au moins deux paramètres doivent être configurés.");
        case 10:
            return qsTr("Attention") + "\n" + qsTr("Load : longueur de l'entraxe nulle.");
        case 11:
            return qsTr("Attention") + "\n" + qsTr("Load : rayon nul.");
        case 12:
            return qsTr("Attention") + "\n" + qsTr("Load : pression nulle.");
        case 13:
            return qsTr("Attention") + "\n" + qsTr("Load : poids/roue nul.");
        case 14:
            return qsTr("Attention") + "\n" + qsTr("Load : la charge est invalide.");
        case 15:
            return qsTr("Attention") + "\n" + qsTr("Load : les roues se chevauchent ou une valeur atteint 999 999 ; voir la page Charge.");
        case 20:
            return qsTr("Attention") + "\n" + qsTr("L'enregistrement du projet a échoué.") + withDetail();
        case 21:
            return qsTr("Attention") + "\n" + qsTr("Le fichier projet n'a pas pu être lu.") + withDetail();
        case 22:
            return qsTr("Attention") + "\n" + qsTr("La note de calcul n'a pas pu être écrite.") + withDetail();
        case 24:
            return qsTr("Attention") + "\n" + qsTr("L'ajout à l'historique a échoué.") + withDetail();
        case 23:
            return qsTr("Note de calcul") + "\n" + qsTr("Aucun visualiseur de PDF n'a pu être ouvert : la note est écrite dans « %1 ».").arg(detail);
        }
        return qsTr("Message vide");
    }

    // A long reason or path wraps: the strip grows to show it whole.
    height: shown ? Math.max(3 * styleGraphique.intObjHtr, messageLabel.implicitHeight + 4 * styleGraphique.k) : 0
    visible: height > 0
    clip: true
    color: "white"
    border.color: "black"
    // A light strip in every theme: its buttons and text are drawn for it, not for the dark page above.
    Material.theme: Material.Light
    Material.background: color
    Material.foreground: "black"

    Label {
        id: messageLabel

        objectName: "messageText"
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 3 * styleGraphique.k
        wrapMode: Text.WordWrap
        text: root.messageText(root.messageCase) + traducteur.emptyString
        color: "black"
        font.pixelSize: styleGraphique.textSize
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 3 * styleGraphique.k
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * styleGraphique.k

        Button {
            objectName: "messageYes"
            text: (root.messageType === 0 ? qsTr("Oui") : qsTr("Ok")) + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.yes()
        }

        Button {
            objectName: "messageNo"
            visible: root.messageType === 0
            text: qsTr("Non") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.no()
        }

    }

    Behavior on height {
        NumberAnimation {
            duration: 200
        }

    }

}
