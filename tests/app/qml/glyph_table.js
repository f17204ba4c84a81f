.pragma library

// Every glyph name of the icon font with its code point, in the font's order.
var glyphs = [
    ["qrCode", 0xE990], ["dns", 0xE98F], ["content_filter", 0xE98E], ["multi_hop", 0xE98D],
    ["bypass_vpn", 0xE98C], ["microphone", 0xE98B], ["question", 0xE989], ["flash", 0xE988],
    ["folder", 0xE90F], ["message", 0xE977], ["play", 0xEA1C], ["pause", 0xEA1D], ["stop", 0xEA1E],
    ["minus", 0xE972], ["face_id", 0xE971], ["sad", 0xE970], ["mining", 0xE96F], ["user", 0xE96E],
    ["settings", 0xE96C], ["key", 0xE96B], ["check", 0xE96A], ["fault_tx", 0xE969], ["desigh", 0xE968],
    ["attention", 0xE963], ["vpn", 0xE964], ["tarvel", 0xE98A], ["storage", 0xE966], ["wallet", 0xE967],
    ["video", 0xE962], ["gif", 0xE961], ["rendering", 0xE95E], ["license", 0xE95F], ["dark_theme", 0xE95C],
    ["light_theme", 0xE95D], ["export_profile", 0xE957], ["light_chain", 0xE959], ["connections", 0xE95B],
    ["update", 0xE95A], ["dfs", 0xE958], ["file_add", 0xE948], ["file_upload", 0xE956],
    ["image_tarvel", 0xE955], ["shield", 0xE952], ["send", 0xE951], ["save", 0xE949], ["heart", 0xE945],
    ["comment", 0xE944], ["star", 0xE946], ["community", 0xE94D], ["location", 0xE94C], ["more", 0xE941],
    ["circle", 0xE940], ["selected", 0xE934], ["file", 0xE93F], ["open", 0xE93E], ["download", 0xE93D],
    ["settings_panel", 0xE93A], ["status", 0xE93B], ["back_in_circle", 0xE937], ["lock_open", 0xE933],
    ["camera", 0xE936], ["gallery", 0xE932], ["camera_view", 0xE931], ["message_create", 0xE930],
    ["like_story", 0xE91E], ["share_story", 0xE92F], ["reply", 0xE92E], ["plus", 0xE92D], ["share", 0xE92C],
    ["withdrawal", 0xE92B], ["import_keystore", 0xE92A], ["close_circle", 0xE900], ["close", 0xE929],
    ["down", 0xE927], ["edit", 0xE926], ["navigation", 0xE924], ["verify", 0xE923], ["account", 0xE920],
    ["back", 0xE919], ["arrow_back", 0xE91A], ["attach", 0xE902], ["happy", 0xE903], ["trash", 0xE904],
    ["image", 0xE905], ["funnel", 0xE906], ["copy", 0xE907], ["google", 0xE908], ["visability", 0xE909],
    ["lock_close", 0xE90A], ["information", 0xE90B], ["create", 0xE90C], ["checkmark", 0xE90D],
    ["checkmark_done", 0xE90E], ["search", 0xE987], ["menu", 0xE910], ["chat_settings", 0xE910],
    ["arrow_forward", 0xE911], ["home", 0xE94B], ["chatbox", 0xE913], ["people", 0xE915],
    ["bookmarks", 0xE916], ["card", 0xE918], ["bell", 0xE94A], ["user_create", 0xE918], ["frame", 0xE919],
    ["bookmark", 0xE91C], ["like", 0xE94F], ["dislike", 0xE950], ["login", 0xE91F], ["logout", 0xE91F],
    ["user_add", 0xE928], ["logo", 0xE921], ["volume_mute", 0xEA2A], ["volume", 0xEA27]
];
