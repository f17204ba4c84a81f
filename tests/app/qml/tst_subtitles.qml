import QtQuick
import QtTest
import App 254.0
import "qrc:/UI/Video/tutorial_player.js" as Player

// The tutorial videos' captions: every cue of the four lists as written,
// other keys empty, which caption shows at the edges of the cues, and
// captions left untranslated coming out in English, the videos' language.
TestCase {
    id: testCase
    name: "Subtitles"

    Subtitles {
        id: subtitles
    }

    readonly property var expected: ({
        storage: [
            { start: 0, end: 2000, text: "Hey! Here you can safely store your personal files." },
            { start: 2000, end: 7000, text: "This is decentralized storage — more secure than cloud storage or a regular hard drive." },
            { start: 7000, end: 11000, text: "When you upload a file, it's split into pieces." },
            { start: 11000, end: 14000, text: "Each piece is encrypted and sent to different nodes across the network." },
            { start: 14000, end: 18000, text: "When you need the file, it's reassembled from those encrypted fragments." },
            { start: 18000, end: 25000, text: "No one has access to it except you. The file is never stored in one place or fully kept on your device." },
            { start: 25000, end: 27000, text: "No one but you knows what you store." },
            { start: 27000, end: 32000, text: "Even we can't see the contents. Everything is encrypted directly on your device." },
            { start: 32000, end: 37000, text: "You can upload files and create folders without worrying about data security." },
            { start: 37000, end: 42000, text: "It's convenient for storing documents, media files, or any sensitive information." },
            { start: 42000, end: 45000, text: "Just tap \"Add file\" or \"Create folder\" and upload what you need." }
        ],
        vpn: [
            { start: 0, end: 4000, text: "Hey there! Find out why Mirelk is better than a regular VPN." },
            { start: 4000, end: 8000, text: "With a regular VPN, your traffic is visible to the company that owns the service." },
            { start: 8000, end: 11000, text: "They have the ability to track or store your data." },
            { start: 11000, end: 14000, text: "Mirelk has no central servers." },
            { start: 14000, end: 17000, text: "The network is built from other users' devices." },
            { start: 17000, end: 20000, text: "Your traffic is encrypted, split into pieces, and routed through different devices." },
            { start: 20000, end: 24000, text: "So no one can see where you go or link that activity back to you." },
            { start: 24000, end: 29000, text: "On top of that, with Mirelk, it's technically impossible to route illegal traffic through your connection." },
            { start: 30000, end: 37000, text: "With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else's purposes." },
            { start: 37000, end: 41000, text: "Enjoy using it, don't forget to turn on technical notifications, and we'll stay in touch." }
        ],
        wallet: [
            { start: 0, end: 4000, text: "Hey there! This is your decentralized crypto wallet, not linked to any personal data." },
            { start: 4000, end: 6000, text: "That's what makes it secure." },
            { start: 6000, end: 10000, text: "If you use cryptocurrency, you can confidently rely on this solution." },
            { start: 10000, end: 13000, text: "It's even more secure than a typical decentralized wallet." },
            { start: 13000, end: 15000, text: "Our wallet runs on DFS and the Ostrel network." },
            { start: 15000, end: 21000, text: "So your IP address, location, and other personal data are not tied to your transactions." },
            { start: 21000, end: 25000, text: "Here, you can store, receive, and send KELT tokens and other cryptocurrencies." }
        ],
        mining: [
            { start: 0, end: 4000, text: "Hey there! If you want to earn, you can run a node and help support the Ostrel network." },
            { start: 4000, end: 7000, text: "A portion of network traffic will pass through your device." },
            { start: 7000, end: 11000, text: "You'll receive rewards in KELT tokens for it." },
            { start: 11000, end: 15000, text: "It's similar to Bitcoin mining, but without complex calculations or special hardware." },
            { start: 15000, end: 19000, text: "You simply share your resources, helping the network run faster and grow." },
            { start: 19000, end: 25000, text: "If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog." }
        ]    })

    function cleanup() {
        harness.useTranslation("")
    }

    function test_everyCueOfTheFourLists_data() {
        return [
            { tag: "storage", list: () => subtitles.storageSubtitles() },
            { tag: "vpn", list: () => subtitles.vpnSubtitles() },
            { tag: "wallet", list: () => subtitles.walletSubtitles() },
            { tag: "mining", list: () => subtitles.miningSubtitles() }
        ]
    }

    function test_everyCueOfTheFourLists(data) {
        const direct = data.list()
        const byKey = subtitles.getSubtitles(data.tag)
        compare(direct.length, expected[data.tag].length)
        for (const list of [direct, byKey]) {
            compare(list.length, expected[data.tag].length)
            for (let i = 0; i < list.length; ++i) {
                compare(list[i].start, expected[data.tag][i].start, "start of cue " + i)
                compare(list[i].end, expected[data.tag][i].end, "end of cue " + i)
                compare(list[i].text, expected[data.tag][i].text, "text of cue " + i)
            }
        }
        // Ascending, without overlaps, from 0: the player's checks keep
        // every cue.
        compare(direct[0].start, 0)
        for (let i = 1; i < direct.length; ++i)
            verify(direct[i].start >= direct[i - 1].end, "cue " + i + " after the one before")
        compare(Player.checkedCues(direct).length, direct.length)
    }

    function test_otherKeysHaveNoCues_data() {
        return [{ tag: "empty", key: "" }, { tag: "capitals", key: "VPN" }, { tag: "unknown", key: "x" },
                { tag: "not text", key: undefined }]
    }

    function test_otherKeysHaveNoCues(data) {
        const list = subtitles.getSubtitles(data.key)
        verify(Array.isArray(list))
        compare(list.length, 0)
        compare(Player.captionAt(Player.checkedCues(list), 0), "")
    }

    function test_everyCallBuildsANewList() {
        const first = subtitles.getSubtitles("wallet")
        first[0].text = "changed"
        first.pop()
        const second = subtitles.getSubtitles("wallet")
        compare(second.length, 7)
        compare(second[0].text, expected.wallet[0].text)
    }

    function test_storageCueKeepsItsInnerQuotes() {
        const list = subtitles.storageSubtitles()
        compare(list[10].text, "Just tap \"Add file\" or \"Create folder\" and upload what you need.")
    }

    // Which caption shows where: at 0 the first cue; at each cue's end the
    // next one when it starts there, else nothing; no caption in the VPN
    // list's gap nor after the last cue.
    function test_captionAtTheCuesEdges_data() {
        const rows = []
        for (const key of ["storage", "vpn", "wallet", "mining"]) {
            const cues = expected[key]
            rows.push({ tag: key + " at 0", key: key, at: 0, text: cues[0].text })
            for (let i = 0; i < cues.length; ++i) {
                const next = i + 1 < cues.length && cues[i + 1].start === cues[i].end ? cues[i + 1].text : ""
                rows.push({ tag: key + " at the end of cue " + i, key: key, at: cues[i].end, text: next })
                rows.push({ tag: key + " just before the end of cue " + i, key: key, at: cues[i].end - 1,
                            text: cues[i].text })
            }
            rows.push({ tag: key + " long after", key: key, at: 600000, text: "" })
        }
        for (const at of [29000, 29001, 29500, 29999])
            rows.push({ tag: "vpn in the gap at " + at, key: "vpn", at: at, text: "" })
        rows.push({ tag: "vpn after the gap", key: "vpn", at: 30000, text: expected.vpn[8].text })
        rows.push({ tag: "before the start", key: "vpn", at: -1, text: "" })
        return rows
    }

    function test_captionAtTheCuesEdges(data) {
        const cues = Player.checkedCues(subtitles.getSubtitles(data.key))
        compare(Player.captionAt(cues, data.at), data.text)
    }

    // A translation that has one caption and leaves another unfinished:
    // the first in French, the second and every other in English.
    function test_untranslatedCuesStayEnglish() {
        verify(harness.useTranslation(":/test_translations/subtitles_fr.qm"))
        const list = subtitles.getSubtitles("wallet")
        compare(list[1].text, "C'est ce qui le rend sûr.")
        compare(list[4].text, "Our wallet runs on DFS and the Ostrel network.")
        compare(list[0].text, expected.wallet[0].text)
        // Back in English for the next list.
        harness.useTranslation("")
        compare(subtitles.getSubtitles("wallet")[1].text, "That's what makes it secure.")
    }

    // The program's own translations carry every caption: in each language
    // every cue of every list reads in that language, at the English cue's
    // times, and the first storage cue is the German catalogue's own text.
    function test_theProgramsTranslationsCarryEveryCue() {
        for (const code of ["de", "ja", "fr"]) {
            verify(harness.useTranslation(":/translations/Mirelk_" + code + ".qm"), code)
            for (const key of ["storage", "vpn", "wallet", "mining"]) {
                const list = subtitles.getSubtitles(key)
                compare(list.length, expected[key].length, code + " " + key)
                for (let i = 0; i < list.length; ++i) {
                    verify(list[i].text.length > 0, code + " " + key + " " + i)
                    verify(list[i].text !== expected[key][i].text,
                           code + " " + key + " " + i + " is still English: " + list[i].text)
                    compare(list[i].start, expected[key][i].start, code + " " + key + " " + i)
                    compare(list[i].end, expected[key][i].end, code + " " + key + " " + i)
                }
            }
            if (code === "de")
                compare(subtitles.getSubtitles("storage")[0].text,
                        "Hallo! Hier können Sie Ihre persönlichen Dateien sicher aufbewahren.")
        }
        harness.useTranslation("")
        compare(subtitles.getSubtitles("storage")[0].text, expected.storage[0].text)
    }
}
