.pragma library

// The name of a profile export file and the check that keeps it one plain
// name in the folder the user chose.

function twoDigits(value) {
    return (value < 10 ? "0" : "") + value
}

// `text`, "_", the local date and time of `when` (now when not given) as
// YYYY_MM_DD_hh_mm_ss, then ".profile".
function nameExportedFileName(text, when) {
    const at = when instanceof Date ? when : new Date()
    return String(text) + "_" + at.getFullYear() + "_" + twoDigits(at.getMonth() + 1) + "_"
        + twoDigits(at.getDate()) + "_" + twoDigits(at.getHours()) + "_" + twoDigits(at.getMinutes()) + "_"
        + twoDigits(at.getSeconds()) + ".profile"
}

// A name that cannot reach outside its folder: no separator of either kind,
// no NUL or other control character, and not "." or "..".
function isPlainName(name) {
    const text = String(name)
    if (text === "" || text === "." || text === "..")
        return false
    for (let i = 0; i < text.length; ++i) {
        const code = text.charCodeAt(i)
        if (code < 0x20 || code === 0x7f || text[i] === "/" || text[i] === "\\")
            return false
    }
    return true
}
