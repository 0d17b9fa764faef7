// One key of a key-and-value section of our files and what its value sets on a T: a setter or a field taking a
// double, an int, a bool or a text. The value text is converted by the reading rules of the file format, given as
// Text::real and Text::integer (a flag is set when the integer is 1), so that each format keeps its own reading of
// numbers. A reader holds a table of them where it would otherwise repeat one line per key.
#pragma once

#include <QLatin1String>
#include <QString>

#include <functional>
#include <vector>

template <class T, class Text> class KeySetter
{
public:
    using Table = std::vector<KeySetter>;

    KeySetter(const char *key, void (T::*set)(double))
        : m_key(key), m_apply([set](T &t, const QString &v) { (t.*set)(Text::real(v)); })
    {}
    KeySetter(const char *key, void (T::*set)(int))
        : m_key(key), m_apply([set](T &t, const QString &v) { (t.*set)(Text::integer(v)); })
    {}
    KeySetter(const char *key, void (T::*set)(bool))
        : m_key(key), m_apply([set](T &t, const QString &v) { (t.*set)(Text::integer(v) == 1); })
    {}
    KeySetter(const char *key, void (T::*set)(const QString &))
        : m_key(key), m_apply([set](T &t, const QString &v) { (t.*set)(v); })
    {}
    KeySetter(const char *key, double T::*field)
        : m_key(key), m_apply([field](T &t, const QString &v) { t.*field = Text::real(v); })
    {}
    KeySetter(const char *key, int T::*field)
        : m_key(key), m_apply([field](T &t, const QString &v) { t.*field = Text::integer(v); })
    {}
    KeySetter(const char *key, QString T::*field)
        : m_key(key), m_apply([field](T &t, const QString &v) { t.*field = v; })
    {}

    QLatin1String key() const { return m_key; }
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
    std::function<void(T &, const QString &)> m_apply;
};
