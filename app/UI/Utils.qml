pragma Singleton
import QtQuick

// Small shared helpers of the pages: language names, the flag picture and
// the translated name of a country, the masking of sensitive values and the
// wallet's figures.
Item {
    id: utils
    visible: false

    // The interface languages the language pickers offer, by code.
    readonly property var languageNames: ({
        "en": "English",
        "de": "Deutsch",
        "fr": "Français",
        "es": "Español",
        "it": "Italiano",
        "pt": "Português",
        "ja": "日本語",
        "zh": "中文",
        "ko": "한국어",
        "uk": "Українська",
        "ru": "Русский",
        "pl": "Polski",
        "cs": "Čeština",
        "sk": "Slovenčina",
        "tr": "Türkçe",
        "ar": "العربية",
        "hi": "हिन्दी",
        "bn": "বাংলা",
        "id": "Bahasa",
        "vi": "Tiếng Việt",
        "th": "ไทย",
        "nl": "Nederlands",
        "sl": "Slovenščina"
    })

    // The known countries and territories, each with the file of its flag
    // picture. The names are the source texts of their translations.
    readonly property var countryFlagFiles: [
        [QT_TR_NOOP("Abkhazia"), "abkhazia.png"],
        [QT_TR_NOOP("Afghanistan"), "afghanistan.png"],
        [QT_TR_NOOP("Aland Islands"), "aland islands.png"],
        [QT_TR_NOOP("Albania"), "albania.png"],
        [QT_TR_NOOP("Algeria"), "Algeria.png"],
        [QT_TR_NOOP("American Samoa"), "american samoa.png"],
        [QT_TR_NOOP("Andorra"), "andorra.png"],
        [QT_TR_NOOP("Angola"), "angola.png"],
        [QT_TR_NOOP("Anguilla"), "anguilla.png"],
        [QT_TR_NOOP("Antigua and Barbuda"), "antigua and barbuda.png"],
        [QT_TR_NOOP("Argentina"), "argentina.png"],
        [QT_TR_NOOP("Armenia"), "armenia.png"],
        [QT_TR_NOOP("Aruba"), "aruba.png"],
        [QT_TR_NOOP("Australia"), "australia.png"],
        [QT_TR_NOOP("Austria"), "austria.png"],
        [QT_TR_NOOP("Azerbaijan"), "azerbaijan.png"],
        [QT_TR_NOOP("Azores Islands"), "azores islands.png"],
        [QT_TR_NOOP("Bahamas"), "bahamas.png"],
        [QT_TR_NOOP("Bahrain"), "bahrain.png"],
        [QT_TR_NOOP("Balearic Islands"), "balearic islands.png"],
        [QT_TR_NOOP("Bangladesh"), "bangladesh.png"],
        [QT_TR_NOOP("Barbados"), "barbados.png"],
        [QT_TR_NOOP("Basque Country"), "basque country.png"],
        [QT_TR_NOOP("Belarus"), "belarus.png"],
        [QT_TR_NOOP("Belgium"), "belgium.png"],
        [QT_TR_NOOP("Belize"), "belize.png"],
        [QT_TR_NOOP("Benin"), "benin.png"],
        [QT_TR_NOOP("Bermuda"), "bermuda.png"],
        [QT_TR_NOOP("Bhutan"), "bhutan.png"],
        [QT_TR_NOOP("Bolivia"), "bolivia.png"],
        [QT_TR_NOOP("Bonaire, Saint Eustatius and Saba"), "bonaire.png"],
        [QT_TR_NOOP("Bonaire"), "bonaire.png"],
        [QT_TR_NOOP("Bosnia and Herzegovina"), "bosnia and herzegovina.png"],
        [QT_TR_NOOP("Botswana"), "botswana.png"],
        [QT_TR_NOOP("Brazil"), "brazil.png"],
        [QT_TR_NOOP("British Columbia"), "british columbia.png"],
        [QT_TR_NOOP("British Indian Ocean Territory"), "british indian ocean territory.png"],
        [QT_TR_NOOP("British Virgin Islands"), "british virgin islands.png"],
        [QT_TR_NOOP("Brunei"), "brunei.png"],
        [QT_TR_NOOP("Bulgaria"), "bulgaria.png"],
        [QT_TR_NOOP("Burkina Faso"), "burkina faso.png"],
        [QT_TR_NOOP("Burundi"), "burundi.png"],
        [QT_TR_NOOP("Cambodia"), "cambodia.png"],
        [QT_TR_NOOP("Cameroon"), "cameroon.png"],
        [QT_TR_NOOP("Canada"), "canada.png"],
        [QT_TR_NOOP("Canary Islands"), "canary islands.png"],
        [QT_TR_NOOP("Cabo Verde"), "cape verde.png"],
        [QT_TR_NOOP("Cape Verde"), "cape verde.png"],
        [QT_TR_NOOP("Cayman Islands"), "cayman islands.png"],
        [QT_TR_NOOP("Central African Republic"), "central african republic.png"],
        [QT_TR_NOOP("Ceuta"), "ceuta.png"],
        [QT_TR_NOOP("Chad"), "chad.png"],
        [QT_TR_NOOP("Chile"), "chile.png"],
        [QT_TR_NOOP("China"), "china.png"],
        [QT_TR_NOOP("Cocos Islands"), "cocos island.png"],
        [QT_TR_NOOP("Cocos Island"), "cocos island.png"],
        [QT_TR_NOOP("Colombia"), "colombia.png"],
        [QT_TR_NOOP("Comoros"), "comoros.png"],
        [QT_TR_NOOP("Cook Islands"), "cook islands.png"],
        [QT_TR_NOOP("Corsica"), "corsica.png"],
        [QT_TR_NOOP("Costa Rica"), "costa rica.png"],
        [QT_TR_NOOP("Croatia"), "croatia.png"],
        [QT_TR_NOOP("Cuba"), "cuba.png"],
        [QT_TR_NOOP("Curacao"), "curacao.png"],
        [QT_TR_NOOP("Cyprus"), "cyprus.png"],
        [QT_TR_NOOP("Czechia"), "czech republic.png"],
        [QT_TR_NOOP("Czech Republic"), "czech republic.png"],
        [QT_TR_NOOP("Democratic Republic of the Congo"), "democratic republic of congo.png"],
        [QT_TR_NOOP("Democratic Republic of Congo"), "democratic republic of congo.png"],
        [QT_TR_NOOP("Denmark"), "denmark.png"],
        [QT_TR_NOOP("Djibouti"), "djibouti.png"],
        [QT_TR_NOOP("Dominica"), "dominica.png"],
        [QT_TR_NOOP("Dominican Republic"), "dominican republic.png"],
        [QT_TR_NOOP("Timor Leste"), "East Timor.png"],
        [QT_TR_NOOP("East Timor"), "East Timor.png"],
        [QT_TR_NOOP("Ecuador"), "ecuador.png"],
        [QT_TR_NOOP("Egypt"), "egypt.png"],
        [QT_TR_NOOP("El Salvador"), "el salvador.png"],
        [QT_TR_NOOP("England"), "england.png"],
        [QT_TR_NOOP("Equatorial Guinea"), "equatorial guinea.png"],
        [QT_TR_NOOP("Eritrea"), "eritrea.png"],
        [QT_TR_NOOP("Estonia"), "estonia.png"],
        [QT_TR_NOOP("Ethiopia"), "ethiopia.png"],
        [QT_TR_NOOP("European Union"), "european union.png"],
        [QT_TR_NOOP("Falkland Islands"), "falkland islands.png"],
        [QT_TR_NOOP("Faroe Islands"), "faroe islands.png"],
        [QT_TR_NOOP("Fiji"), "fiji.png"],
        [QT_TR_NOOP("Finland"), "finland.png"],
        [QT_TR_NOOP("France"), "france.png"],
        [QT_TR_NOOP("French Polynesia"), "french polynesia.png"],
        [QT_TR_NOOP("Gabon"), "gabon.png"],
        [QT_TR_NOOP("Galapagos Islands"), "galapagos islands.png"],
        [QT_TR_NOOP("Gambia"), "gambia.png"],
        [QT_TR_NOOP("Georgia"), "georgia.png"],
        [QT_TR_NOOP("Germany"), "germany.png"],
        [QT_TR_NOOP("Ghana"), "ghana.png"],
        [QT_TR_NOOP("Gibraltar"), "gibraltar.png"],
        [QT_TR_NOOP("Greece"), "greece.png"],
        [QT_TR_NOOP("Greenland"), "greenland.png"],
        [QT_TR_NOOP("Grenada"), "grenada.png"],
        [QT_TR_NOOP("Guam"), "guam.png"],
        [QT_TR_NOOP("Guatemala"), "guatemala.png"],
        [QT_TR_NOOP("Guernsey"), "guernsey.png"],
        [QT_TR_NOOP("Guinea-Bissau"), "guinea bissau.png"],
        [QT_TR_NOOP("Guinea Bissau"), "guinea bissau.png"],
        [QT_TR_NOOP("Guinea"), "guinea.png"],
        [QT_TR_NOOP("Guyana"), "guyana.png"],
        [QT_TR_NOOP("Haiti"), "haiti.png"],
        [QT_TR_NOOP("Hawaii"), "hawaii.png"],
        [QT_TR_NOOP("Honduras"), "honduras.png"],
        [QT_TR_NOOP("Hong Kong"), "hong kong.png"],
        [QT_TR_NOOP("Hungary"), "hungary.png"],
        [QT_TR_NOOP("Iceland"), "iceland.png"],
        [QT_TR_NOOP("India"), "india.png"],
        [QT_TR_NOOP("Indonesia"), "indonesia.png"],
        [QT_TR_NOOP("Iran"), "iran.png"],
        [QT_TR_NOOP("Iraq"), "iraq.png"],
        [QT_TR_NOOP("Ireland"), "ireland.png"],
        [QT_TR_NOOP("Isle of Man"), "isle of man.png"],
        [QT_TR_NOOP("Israel"), "israel.png"],
        [QT_TR_NOOP("Italy"), "italy.png"],
        [QT_TR_NOOP("Ivory Coast"), "ivory coast.png"],
        [QT_TR_NOOP("Jamaica"), "jamaica.png"],
        [QT_TR_NOOP("Japan"), "japan.png"],
        [QT_TR_NOOP("Jersey"), "jersey.png"],
        [QT_TR_NOOP("Jordan"), "jordan.png"],
        [QT_TR_NOOP("Kazakhstan"), "kazakhstan.png"],
        [QT_TR_NOOP("Kenya"), "kenya.png"],
        [QT_TR_NOOP("Kiribati"), "kiribati.png"],
        [QT_TR_NOOP("Kosovo"), "kosovo.png"],
        [QT_TR_NOOP("Kuwait"), "kuwait.png"],
        [QT_TR_NOOP("Kyrgyzstan"), "kyrgyzstan.png"],
        [QT_TR_NOOP("Laos"), "laos.png"],
        [QT_TR_NOOP("Latvia"), "latvia.png"],
        [QT_TR_NOOP("Lebanon"), "lebanon.png"],
        [QT_TR_NOOP("Lesotho"), "lesotho.png"],
        [QT_TR_NOOP("Liberia"), "liberia.png"],
        [QT_TR_NOOP("Libya"), "libya.png"],
        [QT_TR_NOOP("Liechtenstein"), "liechtenstein.png"],
        [QT_TR_NOOP("Lithuania"), "lithuania.png"],
        [QT_TR_NOOP("Luxembourg"), "luxembourg.png"],
        [QT_TR_NOOP("Macao"), "macao.png"],
        [QT_TR_NOOP("Madagascar"), "madagascar.png"],
        [QT_TR_NOOP("Madeira"), "madeira.png"],
        [QT_TR_NOOP("Malawi"), "malawi.png"],
        [QT_TR_NOOP("Malaysia"), "malaysia.png"],
        [QT_TR_NOOP("Maldives"), "maldives.png"],
        [QT_TR_NOOP("Mali"), "mali.png"],
        [QT_TR_NOOP("Malta"), "malta.png"],
        [QT_TR_NOOP("Marshall Islands"), "marshall island.png"],
        [QT_TR_NOOP("Marshall Island"), "marshall island.png"],
        [QT_TR_NOOP("Martinique"), "martinique.png"],
        [QT_TR_NOOP("Mauritania"), "mauritania.png"],
        [QT_TR_NOOP("Mauritius"), "mauritius.png"],
        [QT_TR_NOOP("Melilla"), "melilla.png"],
        [QT_TR_NOOP("Mexico"), "mexico.png"],
        [QT_TR_NOOP("Micronesia"), "micronesia.png"],
        [QT_TR_NOOP("Moldova"), "moldova.png"],
        [QT_TR_NOOP("Monaco"), "monaco.png"],
        [QT_TR_NOOP("Mongolia"), "mongolia.png"],
        [QT_TR_NOOP("Montenegro"), "montenegro.png"],
        [QT_TR_NOOP("Montserrat"), "montserrat.png"],
        [QT_TR_NOOP("Morocco"), "morocco.png"],
        [QT_TR_NOOP("Mozambique"), "mozambique.png"],
        [QT_TR_NOOP("Myanmar"), "myanmar.png"],
        [QT_TR_NOOP("Namibia"), "namibia.png"],
        [QT_TR_NOOP("NATO"), "nato.png"],
        [QT_TR_NOOP("Nauru"), "nauru.png"],
        [QT_TR_NOOP("Nepal"), "nepal.png"],
        [QT_TR_NOOP("The Netherlands"), "netherlands.png"],
        [QT_TR_NOOP("Netherlands"), "netherlands.png"],
        [QT_TR_NOOP("New Zealand"), "new zealand.png"],
        [QT_TR_NOOP("Nicaragua"), "nicaragua.png"],
        [QT_TR_NOOP("Niger"), "niger.png"],
        [QT_TR_NOOP("Nigeria"), "nigeria.png"],
        [QT_TR_NOOP("Niue"), "niue.png"],
        [QT_TR_NOOP("Norfolk Island"), "norfolk island.png"],
        [QT_TR_NOOP("North Korea"), "north korea.png"],
        [QT_TR_NOOP("Northern Cyprus"), "northern cyprus.png"],
        [QT_TR_NOOP("Northern Mariana Islands"), "northern marianas islands.png"],
        [QT_TR_NOOP("Northern Marianas Islands"), "northern marianas islands.png"],
        [QT_TR_NOOP("Norway"), "norway.png"],
        [QT_TR_NOOP("Oman"), "oman.png"],
        [QT_TR_NOOP("Orkney Islands"), "orkney islands.png"],
        [QT_TR_NOOP("Ossetia"), "ossetia.png"],
        [QT_TR_NOOP("Pakistan"), "pakistan.png"],
        [QT_TR_NOOP("Palau"), "palau.png"],
        [QT_TR_NOOP("Palestinian Territory"), "palestine.png"],
        [QT_TR_NOOP("Palestine"), "palestine.png"],
        [QT_TR_NOOP("Panama"), "panama.png"],
        [QT_TR_NOOP("Papua New Guinea"), "papua new guinea.png"],
        [QT_TR_NOOP("Paraguay"), "paraguay.png"],
        [QT_TR_NOOP("Peru"), "peru.png"],
        [QT_TR_NOOP("Philippines"), "philippines.png"],
        [QT_TR_NOOP("Pitcairn"), "pitcairn islands.png"],
        [QT_TR_NOOP("Pitcairn Islands"), "pitcairn islands.png"],
        [QT_TR_NOOP("Poland"), "poland.png"],
        [QT_TR_NOOP("Portugal"), "portugal.png"],
        [QT_TR_NOOP("Puerto Rico"), "puerto rico.png"],
        [QT_TR_NOOP("Qatar"), "qatar.png"],
        [QT_TR_NOOP("Rapa Nui"), "Rapa Nui.png"],
        [QT_TR_NOOP("North Macedonia"), "republic of macedonia.png"],
        [QT_TR_NOOP("Republic of Macedonia"), "republic of macedonia.png"],
        [QT_TR_NOOP("Republic of the Congo"), "republic of the congo.png"],
        [QT_TR_NOOP("Romania"), "romania.png"],
        [QT_TR_NOOP("Russia"), "russia.png"],
        [QT_TR_NOOP("Rwanda"), "rwanda.png"],
        [QT_TR_NOOP("Saba Island"), "saba island.png"],
        [QT_TR_NOOP("Western Sahara"), "sahrawi arab democratic republic.png"],
        [QT_TR_NOOP("Sahrawi Arab Democratic Republic"), "sahrawi arab democratic republic.png"],
        [QT_TR_NOOP("Samoa"), "samoa.png"],
        [QT_TR_NOOP("San Marino"), "san marino.png"],
        [QT_TR_NOOP("Sao Tome and Principe"), "sao tome and prince.png"],
        [QT_TR_NOOP("Sao Tome and Prince"), "sao tome and prince.png"],
        [QT_TR_NOOP("Sardinia"), "sardinia.png"],
        [QT_TR_NOOP("Saudi Arabia"), "saudi arabia.png"],
        [QT_TR_NOOP("Scotland"), "scotland.png"],
        [QT_TR_NOOP("Senegal"), "senegal.png"],
        [QT_TR_NOOP("Serbia"), "serbia.png"],
        [QT_TR_NOOP("Seychelles"), "seychelles.png"],
        [QT_TR_NOOP("Sierra Leone"), "sierra leone.png"],
        [QT_TR_NOOP("Singapore"), "singapore.png"],
        [QT_TR_NOOP("Sint Eustatius"), "sint eustatius.png"],
        [QT_TR_NOOP("Sint Maarten"), "sint maarten.png"],
        [QT_TR_NOOP("Slovakia"), "slovakia.png"],
        [QT_TR_NOOP("Slovenia"), "slovenia.png"],
        [QT_TR_NOOP("Solomon Islands"), "solomon islands.png"],
        [QT_TR_NOOP("Somalia"), "somalia.png"],
        [QT_TR_NOOP("Somaliland"), "somaliland.png"],
        [QT_TR_NOOP("South Africa"), "south africa.png"],
        [QT_TR_NOOP("South Korea"), "south korea.png"],
        [QT_TR_NOOP("South Sudan"), "south sudan.png"],
        [QT_TR_NOOP("Spain"), "spain.png"],
        [QT_TR_NOOP("Sri Lanka"), "sri lanka.png"],
        [QT_TR_NOOP("Saint Barthelemy"), "st barts.png"],
        [QT_TR_NOOP("St Barts"), "st barts.png"],
        [QT_TR_NOOP("Saint Lucia"), "st lucia.png"],
        [QT_TR_NOOP("St Lucia"), "st lucia.png"],
        [QT_TR_NOOP("Saint Vincent and the Grenadines"), "st vincent and the grenadines.png"],
        [QT_TR_NOOP("St Vincent and the Grenadines"), "st vincent and the grenadines.png"],
        [QT_TR_NOOP("Sudan"), "sudan.png"],
        [QT_TR_NOOP("Suriname"), "suriname.png"],
        [QT_TR_NOOP("Eswatini"), "swaziland.png"],
        [QT_TR_NOOP("Swaziland"), "swaziland.png"],
        [QT_TR_NOOP("Sweden"), "sweden.png"],
        [QT_TR_NOOP("Switzerland"), "switzerland.png"],
        [QT_TR_NOOP("Syria"), "syria.png"],
        [QT_TR_NOOP("Taiwan"), "taiwan.png"],
        [QT_TR_NOOP("Tajikistan"), "tajikistan.png"],
        [QT_TR_NOOP("Tanzania"), "tanzania.png"],
        [QT_TR_NOOP("Thailand"), "thailand.png"],
        [QT_TR_NOOP("Tibet"), "tibet.png"],
        [QT_TR_NOOP("Togo"), "togo.png"],
        [QT_TR_NOOP("Tokelau"), "tokelau.png"],
        [QT_TR_NOOP("Tonga"), "tonga.png"],
        [QT_TR_NOOP("Transnistria"), "transnistria.png"],
        [QT_TR_NOOP("Trinidad and Tobago"), "trinidad and tobago.png"],
        [QT_TR_NOOP("Tunisia"), "tunisia.png"],
        [QT_TR_NOOP("Turkey"), "turkey.png"],
        [QT_TR_NOOP("Turkmenistan"), "turkmenistan.png"],
        [QT_TR_NOOP("Turks and Caicos Islands"), "turks and caicos.png"],
        [QT_TR_NOOP("Turks and Caicos"), "turks and caicos.png"],
        [QT_TR_NOOP("Tuvalu"), "tuvalu.png"],
        [QT_TR_NOOP("Uganda"), "uganda.png"],
        [QT_TR_NOOP("Ukraine"), "ukraine.png"],
        [QT_TR_NOOP("United Arab Emirates"), "united arab emirates.png"],
        [QT_TR_NOOP("United Kingdom"), "united kingdom.png"],
        [QT_TR_NOOP("United Nations"), "united nations.png"],
        [QT_TR_NOOP("United States"), "united states.png"],
        [QT_TR_NOOP("Uruguay"), "uruguay.png"],
        [QT_TR_NOOP("Uzbekistan"), "uzbekistan.png"],
        [QT_TR_NOOP("Vanuatu"), "vanuatu.png"],
        [QT_TR_NOOP("Vatican"), "vatican city.png"],
        [QT_TR_NOOP("Vatican City"), "vatican city.png"],
        [QT_TR_NOOP("Venezuela"), "venezuela.png"],
        [QT_TR_NOOP("Vietnam"), "vietnam.png"],
        [QT_TR_NOOP("U.S. Virgin Islands"), "virgin islands.png"],
        [QT_TR_NOOP("Virgin Islands"), "virgin islands.png"],
        [QT_TR_NOOP("Wales"), "wales.png"],
        [QT_TR_NOOP("Yemen"), "yemen.png"],
        [QT_TR_NOOP("Zambia"), "zambia.png"],
        [QT_TR_NOOP("Zimbabwe"), "zimbabwe.png"],
        [QT_TR_NOOP("Antarctica"), "united nations.png"],
        [QT_TR_NOOP("Christmas Island"), "australia.png"],
        [QT_TR_NOOP("French Guiana"), "france.png"],
        [QT_TR_NOOP("French Southern Territories"), "france.png"],
        [QT_TR_NOOP("Guadeloupe"), "france.png"],
        [QT_TR_NOOP("Mayotte"), "france.png"],
        [QT_TR_NOOP("New Caledonia"), "france.png"],
        [QT_TR_NOOP("Reunion"), "france.png"],
        [QT_TR_NOOP("Saint Martin"), "france.png"],
        [QT_TR_NOOP("Saint Pierre and Miquelon"), "france.png"],
        [QT_TR_NOOP("Wallis and Futuna"), "france.png"],
        [QT_TR_NOOP("Saint Helena"), "united kingdom.png"],
        [QT_TR_NOOP("South Georgia and the South Sandwich Islands"), "united kingdom.png"],
        [QT_TR_NOOP("Saint Kitts and Nevis"), "antigua and barbuda.png"],
        [QT_TR_NOOP("Svalbard and Jan Mayen"), "norway.png"],
        [QT_TR_NOOP("United States Minor Outlying Islands"), "united states.png"]
    ]

    // Name -> flag resource URL. Country names come from peers: only names of
    // the table above have a picture, and no path is ever made from a name.
    readonly property var flagByName: {
        const table = new Map()
        for (const row of countryFlagFiles)
            table.set(row[0], "qrc:/flags/UI/Images/flags/" + row[1])
        return table
    }

    function languageName(code) {
        if (code === undefined || code === null || code === "")
            return ""
        const text = String(code)
        if (Object.prototype.hasOwnProperty.call(languageNames, text))
            return languageNames[text]
        return text.toUpperCase()
    }

    function getFlagByNameCountry(country) {
        return flagByName.get(country) || ""
    }

    // Looked up at each call: a binding that shows the result names
    // appSettings.lang to follow a change of language.
    function getCountryTranslation(country) {
        return flagByName.has(country) ? qsTr(country) : country
    }

    // Hides every character but the dots while the user hides sensitive
    // values. The coin ticker the wallet writes in a 16-pixel span counts as
    // five characters whatever its markup; a character outside the basic
    // plane (a surrogate pair) is one star.
    function mask(str, securityState) {
        if (!securityState)
            return str
        if (str === null || str === undefined)
            return ""
        return String(str)
                .replace(/<span[^>\n\r\u2028\u2029]*font-size:[^\S\n\r\u2028\u2029]*16px[^>\n\r\u2028\u2029]*>.*?<\/span>/gi, " KELT")
                .replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]|[^.]/g, "*")
    }

    // A wallet figure: the decimal text with three decimals, rounded half up
    // on its digits (a double would lose digits and write large values with
    // an exponent). "" for a text that is no decimal number, an empty one
    // included: the caller shows that as unknown.
    function formatAmount(text) {
        if (text === null || text === undefined)
            return ""
        const match = /^(-?)([0-9]*)(?:\.([0-9]*))?$/.exec(String(text).trim())
        if (!match || (match[2] === "" && (match[3] === undefined || match[3] === "")))
            return ""
        const fraction = ((match[3] || "") + "0000").slice(0, 4)
        let digits = ((match[2] || "0") + fraction.slice(0, 3)).replace(/^0+(?=[0-9]{4})/, "")
        if (fraction.charCodeAt(3) >= 53) {
            const carried = []
            let carry = 1
            for (let i = digits.length - 1; i >= 0; --i) {
                const sum = digits.charCodeAt(i) - 48 + carry
                carry = sum > 9 ? 1 : 0
                carried.unshift(String(sum % 10))
            }
            digits = (carry ? "1" : "") + carried.join("")
        }
        const whole = digits.slice(0, digits.length - 3)
        const figure = whole + "." + digits.slice(digits.length - 3)
        return match[1] === "-" && /[1-9]/.test(digits) ? "-" + figure : figure
    }

    // A screen's area for placing windows: its place on the virtual desktop
    // and, when it is the only screen, the desktop's available size (without
    // panels); with several screens QML knows no per-screen available area,
    // so the screen's whole size.
    function screenArea(screen, screenCount) {
        const single = screenCount <= 1
        return { x: screen.virtualX, y: screen.virtualY,
                 width: single ? Math.min(screen.width, screen.desktopAvailableWidth) : screen.width,
                 height: single ? Math.min(screen.height, screen.desktopAvailableHeight) : screen.height }
    }

    // The top left corner that centres a width x height window in `area`.
    function centredIn(area, width, height) {
        return { x: area.x + Math.round((area.width - width) / 2), y: area.y + Math.round((area.height - height) / 2) }
    }
}
