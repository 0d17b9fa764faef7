import QtQuick 2.15

// The entries of a list box in the interface's language. Given in another language, the entries are relabelled in
// place: a box given a new array of entries goes back to its first one, and a change of language would then change
// the choice the box shows, and what it drives, without the user choosing anything. Entries added or taken away
// follow the words given.
ListModel {
    id: root

    // The entries, each followed by the translator's empty string so that it is given again in a new language.
    property var words: []

    function relabel() {
        for (var i = 0; i < words.length; ++i) {
            if (i < count)
                setProperty(i, "modelData", String(words[i]));
            else
                append({
                "modelData": String(words[i])
            });
        }
        if (count > words.length)
            remove(words.length, count - words.length);

    }

    onWordsChanged: relabel()
    Component.onCompleted: relabel()
}
