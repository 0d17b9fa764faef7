import QtQuick 2.15

// A main document that cannot be created: the property type does not exist.
Item {
    property NoSuchType broken
}
