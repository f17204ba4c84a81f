pragma ComponentBehavior: Bound
import QtQuick

// The timed captions of the four tutorial videos: English source texts,
// translated when a list is built, so a list follows the language in force.
// Cues are in ascending time order and do not overlap; start is included,
// end excluded, both in milliseconds. The video build reads these lists as
// they are written here, one cue a line.
QtObject {
    function getSubtitles(videoKey) {
        switch (videoKey) {
        case "storage": return storageSubtitles()
        case "vpn": return vpnSubtitles()
        case "wallet": return walletSubtitles()
        case "mining": return miningSubtitles()
        }
        return []
    }

    function storageSubtitles() {
        return [
            { start: 0, end: 2000, text: qsTr("Hey! Here you can safely store your personal files.") },
            { start: 2000, end: 7000, text: qsTr("This is decentralized storage — more secure than cloud storage or a regular hard drive.") },
            { start: 7000, end: 11000, text: qsTr("When you upload a file, it's split into pieces.") },
            { start: 11000, end: 14000, text: qsTr("Each piece is encrypted and sent to different nodes across the network.") },
            { start: 14000, end: 18000, text: qsTr("When you need the file, it's reassembled from those encrypted fragments.") },
            { start: 18000, end: 25000, text: qsTr("No one has access to it except you. The file is never stored in one place or fully kept on your device.") },
            { start: 25000, end: 27000, text: qsTr("No one but you knows what you store.") },
            { start: 27000, end: 32000, text: qsTr("Even we can't see the contents. Everything is encrypted directly on your device.") },
            { start: 32000, end: 37000, text: qsTr("You can upload files and create folders without worrying about data security.") },
            { start: 37000, end: 42000, text: qsTr("It's convenient for storing documents, media files, or any sensitive information.") },
            { start: 42000, end: 45000, text: qsTr("Just tap \"Add file\" or \"Create folder\" and upload what you need.") }
        ]
    }

    function vpnSubtitles() {
        return [
            { start: 0, end: 4000, text: qsTr("Hey there! Find out why Mirelk is better than a regular VPN.") },
            { start: 4000, end: 8000, text: qsTr("With a regular VPN, your traffic is visible to the company that owns the service.") },
            { start: 8000, end: 11000, text: qsTr("They have the ability to track or store your data.") },
            { start: 11000, end: 14000, text: qsTr("Mirelk has no central servers.") },
            { start: 14000, end: 17000, text: qsTr("The network is built from other users' devices.") },
            { start: 17000, end: 20000, text: qsTr("Your traffic is encrypted, split into pieces, and routed through different devices.") },
            { start: 20000, end: 24000, text: qsTr("So no one can see where you go or link that activity back to you.") },
            { start: 24000, end: 29000, text: qsTr("On top of that, with Mirelk, it's technically impossible to route illegal traffic through your connection.") },
            { start: 30000, end: 37000, text: qsTr("With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else's purposes.") },
            { start: 37000, end: 41000, text: qsTr("Enjoy using it, don't forget to turn on technical notifications, and we'll stay in touch.") }
        ]
    }

    function walletSubtitles() {
        return [
            { start: 0, end: 4000, text: qsTr("Hey there! This is your decentralized crypto wallet, not linked to any personal data.") },
            { start: 4000, end: 6000, text: qsTr("That's what makes it secure.") },
            { start: 6000, end: 10000, text: qsTr("If you use cryptocurrency, you can confidently rely on this solution.") },
            { start: 10000, end: 13000, text: qsTr("It's even more secure than a typical decentralized wallet.") },
            { start: 13000, end: 15000, text: qsTr("Our wallet runs on DFS and the Ostrel network.") },
            { start: 15000, end: 21000, text: qsTr("So your IP address, location, and other personal data are not tied to your transactions.") },
            { start: 21000, end: 25000, text: qsTr("Here, you can store, receive, and send KELT tokens and other cryptocurrencies.") }
        ]
    }

    function miningSubtitles() {
        return [
            { start: 0, end: 4000, text: qsTr("Hey there! If you want to earn, you can run a node and help support the Ostrel network.") },
            { start: 4000, end: 7000, text: qsTr("A portion of network traffic will pass through your device.") },
            { start: 7000, end: 11000, text: qsTr("You'll receive rewards in KELT tokens for it.") },
            { start: 11000, end: 15000, text: qsTr("It's similar to Bitcoin mining, but without complex calculations or special hardware.") },
            { start: 15000, end: 19000, text: qsTr("You simply share your resources, helping the network run faster and grow.") },
            { start: 19000, end: 25000, text: qsTr("If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.") }
        ]
    }
}
