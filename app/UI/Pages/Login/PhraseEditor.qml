import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The recovery phrase's editor: one numbered slot per word, up to 24, filled
// by typing, by white space or by pasting several words at once. Only Latin
// letters are kept; anything else is refused with a message.
Flow {
    id: phraseEditor
    // Takes the focus between slots, so that an on-screen keyboard stays up.
    required property Item focusKeeper
    // Reads the clipboard as it is, before the slots' filter.
    required property TextInput pasteSource
    // Told to drop a pasted secret from the clipboard (may be null).
    required property var clipboardGuard

    // Text that was refused, as the message to show.
    signal refused(string message)

    spacing: 4

    readonly property int maxWords: 24
    property int filledCount: 0
    readonly property bool completed: filledCount === maxWords
    property string currentInputText: ""
    property var lastInput: null
    // The filter's own write-back runs no rule again.
    property bool _quiet: false

    function recount() {
        let filled = 0
        for (let i = 0; i < wordSlots.count; ++i)
            if (wordSlots.get(i).word !== "")
                ++filled
        filledCount = filled
    }

    function getWords() {
        const words = []
        for (let i = 0; i < wordSlots.count; ++i)
            words.push(wordSlots.get(i).word)
        return words
    }

    function getPhrasesString() { return getWords().join(" ") }

    // Letters and white space stay; white space of any kind
    // separates words.
    function cleaned(text) { return String(text).replace(/[^A-Za-z\s]/g, "") }
    function split(text) { return cleaned(text).trim().split(/\s+/).filter(w => w !== "") }

    function setQuietly(editor, text) {
        _quiet = true
        editor.text = text
        _quiet = false
    }

    function addEmptySlot() {
        if (completed || wordSlots.count >= maxWords)
            return
        if (wordSlots.count > 0 && wordSlots.get(wordSlots.count - 1).word === "")
            return
        wordSlots.append({ word: "" })
    }

    function focusLastEmpty() {
        let editor = lastInput
        const last = wordRepeater.itemAt(wordSlots.count - 1)
        if (!editor || !last || last.editor !== editor)
            editor = last ? last.editor : null
        if (editor && last.word === "")
            editor.forceActiveFocus()
    }

    function handlePaste(text) {
        if (cleaned(text) !== String(text))
            phraseEditor.refused(qsTr("Only Latin letters are allowed"))
        const words = split(text)
        if (words.length === 0)
            return
        phraseEditor.focusKeeper.forceActiveFocus()
        currentInputText = ""
        wordSlots.clear()
        for (const word of words.slice(0, maxWords))
            wordSlots.append({ word: word.toLowerCase() })
        if (words.length < maxWords)
            wordSlots.append({ word: "" })
        recount()
        focusLastEmpty()
    }

    // A word stored in slot `index` (lower case: the word
    // list is), then typing goes on in the empty slot.
    function commit(index, editor, text) {
        const word = String(text).trim()
        if (word === "")
            return
        phraseEditor.focusKeeper.forceActiveFocus()
        setQuietly(editor, "")
        wordSlots.setProperty(index, "word", word.toLowerCase())
        currentInputText = ""
        recount()
        addEmptySlot()
        focusLastEmpty()
    }

    function edited(index, editor) {
        if (_quiet)
            return
        const text = editor.text
        const kept = cleaned(text)
        if (kept !== text) {
            const cursor = editor.cursorPosition - (text.length - kept.length)
            setQuietly(editor, kept)
            editor.cursorPosition = Math.max(0, Math.min(kept.length, cursor))
            phraseEditor.refused(qsTr("Only Latin letters are allowed"))
        }
        if (/\s/.test(kept)) {
            const words = split(kept)
            if (words.length >= 2)
                handlePaste(kept)
            else if (words.length === 1)
                commit(index, editor, words[0])
            return
        }
        if (editor.activeFocus)
            currentInputText = kept
    }

    // Ctrl+V: a whole phrase fills the slots and leaves the
    // clipboard; a single word is typed into the slot.
    function pasteInto(index, editor) {
        phraseEditor.pasteSource.text = ""
        phraseEditor.pasteSource.paste()
        const pasted = phraseEditor.pasteSource.text
        phraseEditor.pasteSource.text = ""
        if (pasted === "")
            return
        const start = editor.selectionStart
        const end = editor.selectionEnd
        // A phrase on its own fills the slots; a word next to
        // typed text makes a phrase with it.
        const whole = /\s/.test(pasted.trim()) ? pasted
                    : editor.text.slice(0, start) + pasted + editor.text.slice(end)
        if (/\s/.test(whole.trim())) {
            setQuietly(editor, "")
            handlePaste(whole)
            if (phraseEditor.clipboardGuard)
                phraseEditor.clipboardGuard.dropSensitiveText(pasted)
            return
        }
        editor.remove(start, end)
        editor.insert(start, pasted.trim())
    }

    ListModel {
        id: wordSlots
        ListElement { word: "" }
    }

    Repeater {
        id: wordRepeater
        objectName: "wordRepeater"
        model: wordSlots
        delegate: Rectangle {
            id: wordChip
            objectName: "wordChip"
            required property int index
            required property string word
            property bool editing: false
            readonly property bool showsEditor: editing || word === ""
            property alias editor: wordEditor
            height: 24
            width: Math.max(40, chipContent.implicitWidth + 12)
            radius: 4
            color: Colors.login_page.mnemonic_background
            border.width: 1
            border.color: Colors.grape_gray_color

            Component.onCompleted: if (word === "") phraseEditor.lastInput = wordEditor

            function startEditing(atX) {
                editing = true
                phraseEditor.setQuietly(wordEditor, word)
                phraseEditor.currentInputText = word
                wordEditor.forceActiveFocus()
                wordEditor.cursorPosition = wordEditor.positionAt(atX, wordEditor.height / 2)
            }

            Row {
                id: chipContent
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "wordNumber"
                    text: (wordChip.index + 1) + "."
                    font.family: Montserrat.manrope
                    font.pixelSize: 12
                    color: Colors.green
                }
                Text {
                    id: storedWord
                    objectName: "wordText"
                    visible: !wordChip.showsEditor
                    textFormat: Text.PlainText
                    text: wordChip.word
                    font.family: Montserrat.manrope
                    font.pixelSize: 12
                    color: Colors.def_color_text
                    MouseArea {
                        objectName: "wordTextArea"
                        anchors.fill: parent
                        anchors.margins: -4
                        cursorShape: Qt.IBeamCursor
                        onClicked: mouse => wordChip.startEditing(mouse.x - 4)
                    }
                }
                TextInput {
                    id: wordEditor
                    objectName: "wordEditor"
                    visible: wordChip.showsEditor
                    width: Math.max(30, Math.max(contentWidth, storedWidth.width) + 8)
                    height: 18
                    clip: true
                    verticalAlignment: TextInput.AlignVCenter
                    font.family: Montserrat.manrope
                    font.pixelSize: 12
                    color: Colors.def_color_text
                    selectionColor: Colors.mining_text_color
                    selectByMouse: true
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                      | Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase
                    onTextChanged: phraseEditor.edited(wordChip.index, wordEditor)
                    onActiveFocusChanged: {
                        if (activeFocus) {
                            phraseEditor.currentInputText = text
                            return
                        }
                        // Leaving without a commit keeps the stored word.
                        if (wordChip.word !== "") {
                            wordChip.editing = false
                            phraseEditor.setQuietly(wordEditor, "")
                        }
                    }
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                                || event.key === Qt.Key_Enter) {
                            event.accepted = true
                            phraseEditor.commit(wordChip.index, wordEditor, wordEditor.text)
                        } else if (event.matches(StandardKey.Paste)) {
                            event.accepted = true
                            phraseEditor.pasteInto(wordChip.index, wordEditor)
                        }
                    }
                    TextMetrics {
                        id: storedWidth
                        font: wordEditor.font
                        text: wordChip.word
                    }
                }
            }
        }
    }
}
