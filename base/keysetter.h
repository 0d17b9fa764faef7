// One key of a key-and-value section of our files and what its value sets on a T: a setter or a field taking a
// double, an int, a bool or a text. The value text is converted by the reading rules of the file format, given as
// Text::real and Text::integer (a flag is set when the integer is 1), so that each format keeps its own reading of
// numbers. A reader holds a table of them where it would otherwise repeat one line per key.
#pragma once

#include <QLatin1String>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

// What the value of a key is read as: a real, an integer (a flag among them) or a text taken as it stands.
enum class KeyKind { Real, Integer, Text };

// The text is a value of that kind as QString reads numbers, a real being finite ("nan" and "inf" are not values of
// ours: no writer makes them); any text is a text. A reader refuses a value that is not, rather than read it as 0.
inline bool readsAs(KeyKind kind, const QString &text)
{
    bool ok = true;
    if (kind == KeyKind::Real)
        ok = std::isfinite(text.toDouble(&ok)) && ok;
    else if (kind == KeyKind::Integer)
        text.toInt(&ok, 10);
    return ok;
}

template <class T, class Text> class KeySetter
{
public:
    using Table = std::vector<KeySetter>;
    using Kind = KeyKind;

    KeySetter(const char *key, void (T::*set)(double))
        : m_key(key), m_kind(Kind::Real), m_apply([set](T &t, const QString &v) { (t.*set)(Text::real(v)); })
    {}
    KeySetter(const char *key, void (T::*set)(int))
        : m_key(key), m_kind(Kind::Integer), m_apply([set](T &t, const QString &v) { (t.*set)(Text::integer(v)); })
    {}
    KeySetter(const char *key, void (T::*set)(bool))
        : m_key(key), m_kind(Kind::Integer), m_apply([set](T &t, const QString &v) { (t.*set)(Text::integer(v) == 1); })
    {}
    KeySetter(const char *key, void (T::*set)(const QString &))
        : m_key(key), m_kind(Kind::Text), m_apply([set](T &t, const QString &v) { (t.*set)(v); })
    {}
    KeySetter(const char *key, double T::*field)
        : m_key(key), m_kind(Kind::Real), m_apply([field](T &t, const QString &v) { t.*field = Text::real(v); })
    {}
    KeySetter(const char *key, int T::*field)
        : m_key(key), m_kind(Kind::Integer), m_apply([field](T &t, const QString &v) { t.*field = Text::integer(v); })
    {}
    KeySetter(const char *key, QString T::*field)
        : m_key(key), m_kind(Kind::Text), m_apply([field](T &t, const QString &v) { t.*field = v; })
    {}

    QLatin1String key() const { return m_key; }
    Kind kind() const { return m_kind; }
    void apply(T &target, const QString &value) const { m_apply(target, value); }

    // The place of key in table, or -1.
    static int indexOf(const Table &table, const QString &key)
    {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (key == table[i].m_key)
                return static_cast<int>(i);
        }
        return -1;
    }
    // The entry of key in table, or null.
    static const KeySetter *find(const Table &table, const QString &key)
    {
        const int i = indexOf(table, key);
        return i < 0 ? nullptr : &table[static_cast<std::size_t>(i)];
    }

private:
    QLatin1String m_key;
    Kind m_kind;
    std::function<void(T &, const QString &)> m_apply;
};
