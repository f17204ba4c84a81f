<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Subtitles</name>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>C&apos;est ce qui le rend sûr.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
