<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Utils</name>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Décentralisé et vraiment anonyme</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NON CONNECTÉ</translation>
    </message>
</context>
</TS>
