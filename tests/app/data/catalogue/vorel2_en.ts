<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>Page</name>
        <message>
            <source>Texte traduit</source>
            <translation>Translated text</translation>
        </message>
        <message>
            <source>Texte à finir</source>
            <translation type="unfinished">Text to</translation>
        </message>
    </context>
</TS>
