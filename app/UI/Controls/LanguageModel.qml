import QtQml.Models

// The interface languages a user can pick, each named in its own language
// and script. "en" is the untranslated interface; the other codes are those
// the program resolves the system's languages to.
ListModel {
    ListElement { name: "English"; code: "en" }
    ListElement { name: "Deutsch"; code: "de" }
    ListElement { name: "Français"; code: "fr" }
    ListElement { name: "Español"; code: "es" }
    ListElement { name: "Italiano"; code: "it" }
    ListElement { name: "Português"; code: "pt" }
    ListElement { name: "日本語"; code: "ja" }
    ListElement { name: "中文"; code: "zh" }
    ListElement { name: "한국어"; code: "ko" }
    ListElement { name: "Українська"; code: "uk" }
    ListElement { name: "Русский"; code: "ru" }
    ListElement { name: "Polski"; code: "pl" }
    ListElement { name: "Čeština"; code: "cs" }
    ListElement { name: "Slovenčina"; code: "sk" }
    ListElement { name: "Slovenščina"; code: "sl" }
    ListElement { name: "Türkçe"; code: "tr" }
    ListElement { name: "Tiếng Việt"; code: "vi" }
    ListElement { name: "Nederlands"; code: "nl" }
    ListElement { name: "Bahasa Indonesia"; code: "id" }
    ListElement { name: "ไทย"; code: "th" }
    ListElement { name: "हिन्दी"; code: "hi" }
    ListElement { name: "বাংলা"; code: "bn" }
}
