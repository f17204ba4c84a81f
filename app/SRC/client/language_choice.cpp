/*
 * Reduces each interface language tag to its leading code and looks that up in a fixed list, so
 * the caller's order decides, not the list's.
 */
#include "SRC/client/language_choice.h"

#include "utils/logs_manager.h"

namespace LanguageChoice {

const QStringList& supported() {
    static const QStringList codes{"uk", "ru", "de", "nl", "sk", "sl", "fr", "ja", "ko", "tr", "pl",
                                   "zh", "es", "pt", "cs", "it", "vi", "id", "th", "hi", "bn"};
    return codes;
}

QString choose(const QStringList& uiLanguages, const QString& localeName) {
    LOG_MESSAGE(LogLevel::None, "[Translation] UI languages: {}", uiLanguages.join(QStringLiteral(", ")).toStdString());
    for (const QString& tag : uiLanguages) {
        // Cuts at the first hyphen, then underscore: "pt-BR" and "pt_BR" both give "pt".
        const QString code = tag.section(u'-', 0, 0).section(u'_', 0, 0);
        if (supported().contains(code)) {
            LOG_MESSAGE(LogLevel::None, "[Translation] Matched UI language: {}", code.toStdString());
            return code;
        }
    }
    // Not checked against supported(): "en_US" gives "en", and an empty name stays empty.
    const QString fallback = localeName.left(2);
    LOG_MESSAGE(LogLevel::None, "[Translation] Falling back to the format locale: {}", fallback.toStdString());
    return fallback;
}

} // namespace LanguageChoice
