.pragma library

// The onboarding tours' rules, apart from the hint panel so they can be
// checked by table. `tours` lists the three tours (VPN, storage, wallet),
// each as its step values in order; the panel passes them from the
// Onboarding enumeration. `keys` is anything holding the four settings keys
// (the settings object itself, or a plain object in tests). The rules only
// say what is to change; the panel writes it.

// The key that marks each tour done, in the order of the tours, and the
// names the pages call the close rule by.
var tourKeys = ["onboard_vpn_finished", "onboard_dfs_finished", "onboard_wallet_finished"]
var pageNames = ["vpn", "dfs", "wallet"]
var allDoneKey = "onboard_finished"

// The step's place: its tour, its number in it (n) and the tour's length
// (m); null for a value that is in no tour.
function place(tours, step) {
    if (typeof step !== "number")
        return null
    for (let t = 0; t < tours.length; ++t) {
        const i = tours[t].indexOf(step)
        if (i >= 0)
            return { tour: t, n: i + 1, m: tours[t].length }
    }
    return null
}

// Every page's tour is done.
function allDone(keys) {
    return tourKeys.every(key => keys[key] === true)
}

// What "Next" does on `step`: the keys to set true (`set`), the step that
// becomes current (`step`, the same one when it stays), whether the panel
// emits closeBoarding, and the line to log (may be empty). Null for a step
// in no tour: nothing may change then. The all-done check follows the
// panel's signal, whose handler may set a key, so it is not part of this.
function next(tours, step, keys) {
    const at = place(tours, step)
    if (!at)
        return null
    const result = { set: [], step: step, closeBoarding: false, log: "" }
    if (at.n < at.m) {
        result.step = tours[at.tour][at.n]
    } else if (at.tour === 0) {
        result.log = "finished for vpn"
        result.set = [tourKeys[0]]
        result.step = tours[1][0]
    } else if (at.tour === 1) {
        result.log = "finished for dfs"
        result.set = [tourKeys[1]]
        result.step = tours[2][0]
    } else if (keys[tourKeys[1]] === true) {
        result.set = [tourKeys[2]]
    } else {
        // The storage tour is still to come: start it next, and let the
        // wallet page mark its own tour done.
        result.step = tours[1][0]
        result.closeBoarding = true
    }
    return result
}

// What the close button does on page `page` ("vpn", "dfs" or "wallet"):
// the keys to set true (the all-done key among them once every tour is
// done), the step that becomes current (null: unchanged) and the line to
// log. Null for another page name.
function close(tours, page, keys) {
    const index = pageNames.indexOf(page)
    if (index < 0)
        return null
    const after = {}
    tourKeys.forEach(key => after[key] = keys[key] === true)
    after[tourKeys[index]] = true
    const result = { set: [tourKeys[index]], step: null, log: "" }
    if (page !== "wallet")
        result.log = "Close boarding " + page
    if (allDone(after))
        result.set.push(allDoneKey)
    else if (page === "vpn" && !after[tourKeys[1]])
        result.step = tours[1][0]
    return result
}

// A title or description as styled text: only its line breaks ("<br>") stay
// markup; any other "<", ">" or "&" (a translation's, say) shows as it is.
function withBreaksOnly(text, escape) {
    return String(text).split(/<br\s*\/?>/i).map(part => escape(part)).join("<br>")
}

// Where `item` lies in `view`'s coordinates, as {x, y, width, height}; null
// without an item. Called from a binding it follows every move of the two
// and of their ancestors, so a tour's panel and connectors keep to the
// items they point at through resizes and layout changes.
function boxIn(item, view) {
    if (!item || !view)
        return null
    // Only places move an item against another (sizes move it only
    // through anchors, which move its place too); sizes of a list's parts
    // are not read, as a list settles them while they are read.
    void item.width; void item.height
    for (let p = item; p; p = p.parent) {
        void p.x; void p.y
    }
    for (let p = view; p; p = p.parent) {
        void p.x; void p.y
    }
    const at = item.mapToItem(view, 0, 0)
    return { x: at.x, y: at.y, width: item.width, height: item.height }
}

// The union of the boxes (nulls left out); null when none is left.
function union(boxes) {
    const shown = boxes.filter(b => b !== null)
    if (shown.length === 0)
        return null
    const left = Math.min(...shown.map(b => b.x))
    const top = Math.min(...shown.map(b => b.y))
    const right = Math.max(...shown.map(b => b.x + b.width))
    const bottom = Math.max(...shown.map(b => b.y + b.height))
    return { x: left, y: top, width: right - left, height: bottom - top }
}

// How many dashes of a vertical connector (4 px tall, 4 px apart) fill a
// gap of `height` px without running past it.
function dashesIn(height) {
    return Math.max(0, Math.floor((height + 4) / 8))
}

// The text without the line breaks at its end, which would only show as
// empty lines under it.
function withoutTrailingBreaks(text) {
    return String(text).replace(/(\s*<br\s*\/?>\s*)+$/i, "")
}

// The step is the last of its tour: its button ends the tour.
function isLast(tours, step) {
    const at = place(tours, step)
    return at !== null && at.n === at.m
}
