import QtQuick

// The naming rules of the user-name register, checked before anything is
// sent: length and characters, no look of a domain, no forbidden, official
// or brand word, and no name the register already holds.
QtObject {
    id: rules

    // The client controller, which asks the register for a taken name.
    required property var client

    // Answers the refusal text, or "" for a name that may be stored.
    function refusal(name) {
        if (name.length <= 5)
            return qsTr("Username must be longer than 5 characters")
        if (name.length > 30)
            return qsTr("Username must be under 30 characters")
        if (/^[0-9]/.test(name))
            return qsTr("Username must not start with a digit")
        if (!/^[A-Za-z0-9._]+$/.test(name))
            return qsTr("Username can only contain letters, numbers, underscore and dot")
        if (/^[._]|[._]$/.test(name))
            return qsTr("Username cannot start or end with underscore or dot")
        if (/[._]{2}/.test(name))
            return qsTr("Username cannot contain consecutive underscores or dots")
        if ((name.match(/[A-Za-z]/g) || []).length < 2)
            return qsTr("Username must contain at least 2 letters")
        const lower = name.toLowerCase()
        const endings = [".com", ".org", ".net", ".io", ".app", ".dev", ".co", ".me", ".info", ".biz", ".tv",
                         ".cc", ".site", ".online", ".ai", ".ua"]
        if (endings.some(ending => lower.endsWith(ending)))
            return qsTr("Username cannot look like a domain name")
        const normalised = lower.replace(/[._]/g, "")
        if (["ostrel"].some(word => normalised.includes(word)))
            return qsTr("Username contains forbidden words")
        const patterns = ["ta+rve+l", "fu+c+k", "sh+i+t", "da+mn", "di+c+k", "co+c+k", "cu+nt", "bi+tc+h", "ro+o+t",
                          "a+dmi+n", "syste+m"]
        if (patterns.some(pattern => new RegExp(pattern, "i").test(normalised)))
            return qsTr("Username contains forbidden words")
        const brands = ["moderator", "support", "official", "staff", "help", "service", "google", "facebook",
                        "microsoft", "apple", "amazon", "twitter", "openai", "anthropic", "tesla", "nvidia", "chatgpt",
                        "claude", "gemini", "copilot", "assistant", "bitcoin", "ethereum", "binance", "kraken",
                        "coinbase", "whitebit"]
        if (brands.some(word => normalised.includes(word)))
            return qsTr("Username cannot contain official or brand names")
        if (rules.client.existsUsername(name))
            return qsTr("Username already exists")
        return ""
    }
}
