.pragma library

// Brings a ListModel to the rows of a list in place: rows that stay are updated role by role, so that their
// delegates (and a list whose own choice caused the change, still closing its popup) live on; only the rows added
// or removed create or destroy delegates.
function mirror(model, list) {
    for (var i = 0; i < list.length; ++i) {
        if (i < model.count)
            model.set(i, list[i]);
        else
            model.append(list[i]);
    }
    if (model.count > list.length)
        model.remove(list.length, model.count - list.length);
}
