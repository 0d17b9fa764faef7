// A material chosen in two picks, the library and then its material (the road page) or its frost category (the frost
// page), is one choice: what it keeps, resets and says is judged from the layer as it was before its first pick, not
// from the layer the library pick left on the way (bound to that library's first material, of another class). This
// follows whether a pick goes on with such a choice: the picks before it were of a library, on the same layer, and
// nothing changed the layer since.
#pragma once

#include <QByteArray>
#include <QPointer>

class Layer;

class MaterialChoice
{
public:
    // Whether a pick on `layer` goes on with the choice under way.
    bool goesOnWith(const Layer *layer) const;
    // A library was just picked for `layer`, which that pick left as it is now: the next pick on it goes on with the
    // choice, as long as nothing else changes the layer.
    void libraryPicked(const Layer *layer);
    // The choice is over (its material picked, or the layer made free).
    void end();

private:
    // What a pick or an edit of the layer changes: its material, its values and its admissible value's settings.
    static QByteArray stateOf(const Layer &layer);

    QPointer<const Layer> m_layer;
    QByteArray m_state;
};
