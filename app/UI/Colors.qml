pragma Singleton
import QtQuick

// The palette of the whole interface. Every entry whose dark and light values
// differ is bound to isDarkTheme, directly or through another entry, so that
// one write of the flag recolours every window. Groups are objects made once
// with the palette: a reader may hold a group and sees its members change.
QtObject {
    id: colors

    // Written by the windows from the stored setting and by the settings page.
    property bool isDarkTheme: true

    // Text for rich-text markup: numbers as they are, any other value with
    // its markup characters escaped.
    function richTextEscaped(value) {
        if (typeof value === "number")
            return String(value)
        return String(value).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }

    readonly property string logo_and_text: colors.isDarkTheme ? "qrc:/new_design/UI/Images/new_design/tarvel_logo_and_text.png" : "qrc:/new_design/UI/Images/new_design/tarvel_logo_and_text_wt.png"
    readonly property string logo: "qrc:/images/UI/Images/new_design/tarvel_icon_coin.png"
    readonly property string modern_logo: colors.isDarkTheme ? "qrc:/new_design/UI/Images/new_design/mirelk_white.png" : "qrc:/new_design/UI/Images/new_design/mirelk_black.png"
    readonly property color background: colors.isDarkTheme ? "#0D0A20" : "#E3EDF2"
    readonly property color background_start: colors.isDarkTheme ? "#100D0A20" : "#10E3EDF2"
    readonly property color background_end: colors.isDarkTheme ? "#200D0A20" : "#30E3EDF2"
    readonly property color background_old: colors.isDarkTheme ? "#081420" : "#F5F5F6"
    readonly property color selector_menu: colors.isDarkTheme ? "#0D0A20" : "#FFFFFF"
    readonly property color tarvel_icon: colors.isDarkTheme ? "#FFFFFF" : "#000000"
    readonly property color mining_background: colors.isDarkTheme ? "#0D0A20" : colors.background
    readonly property color mining_text_color: "#70C8FF"
    // The accent blue as the colour of a text or link line: on the light
    // pages the accent itself is too pale to read, a deeper blue stands in.
    readonly property color accent_text: colors.isDarkTheme ? colors.mining_text_color : "#104070"
    readonly property color border_color: "#1069839a"
    readonly property color inactive_network_text_color: "#555556"
    readonly property color mobile_notification_settings_box: colors.isDarkTheme ? "#181C33" : "#B5BFC6"
    readonly property color mobile_notification_settings_text: colors.isDarkTheme ? "#FFFFFF" : "#0D0A20"
    readonly property color location_background: colors.isDarkTheme ? "#0D0A20" : colors.background
    readonly property color location_select_color: colors.isDarkTheme ? "#FFFFFF" : "#0D0A20"
    readonly property color location_additional_color: colors.isDarkTheme ? "#FFFFFF" : "#D3D2D8"
    readonly property color connect_zone: colors.isDarkTheme ? "#3D3B4D" : "#D3D2D8"
    readonly property color def_color_text: colors.isDarkTheme ? "#FFFFFF" : "#191919"
    readonly property color detault_text_color: colors.isDarkTheme ? "#FFFFFF" : "#191919"
    readonly property color grape_gray_color: colors.isDarkTheme ? "#7B7891" : "#575468"
    readonly property color dusty_blue: "#69839A"
    readonly property color message_window_text: "#ED6372"
    readonly property color top_header: "#99FFFFFF"
    readonly property string connect_zone_old: colors.isDarkTheme ? "#071B30" : "#FFFFFF"
    readonly property color red: "#D95458"
    // The ring around the control that has the keyboard focus.
    readonly property color focus_ring: colors.isDarkTheme ? "#70C8FF" : "#1F6FB2"
    // Two typed passwords that differ.
    readonly property color mismatch_text: "#CC5555"
    readonly property color green: colors.isDarkTheme ? "#42FFA0" : "#086623"
    readonly property color deep_indigo_text_color: colors.isDarkTheme ? "#FFFFFF" : "#212121"
    readonly property string default_shadow: colors.isDarkTheme ? "#80ffffff" : "#80000000"

    readonly property QtObject tarvel_page: QtObject {
        id: tarvel_pageGroup
        readonly property color gradient_begin: "#010D0A20"
        readonly property color gradient_end: "#07314D"
    }

    readonly property QtObject menu_selector: QtObject {
        id: menu_selectorGroup
        readonly property color background: colors.isDarkTheme ? "#0D0A20" : "#F5F5F5"
        readonly property color border_color: "#1069839a"
    }

    readonly property QtObject login_card: QtObject {
        id: login_cardGroup
        readonly property color background: colors.isDarkTheme ? "#8C141129" : "#D9FFFFFF"
        readonly property color background_end: colors.isDarkTheme ? "#59133758" : "#B3E8F1F8"
        readonly property color background_end_mobile: colors.isDarkTheme ? "#1A133758" : "#66E8F1F8"
        readonly property color border: colors.isDarkTheme ? "#2A2640" : "#D3DEE6"
        readonly property color separator: colors.isDarkTheme ? "#232038" : "#E2E8EE"
    }

    readonly property QtObject login_page: QtObject {
        id: login_pageGroup
        readonly property color mnemonic_background: colors.isDarkTheme ? "#111127" : "#B5BFC6"
        // Text and outlines of the top strip's language button.
        readonly property color ink: colors.isDarkTheme ? "#FFFFFF" : "#000000"
        readonly property color logo_glow: "#2070C8FF"
        readonly property color notice_background: "#1C1F35"
        readonly property color notice_title: "#FFFFFF"
        readonly property color notice_text: "#ADAEB6"
        readonly property color popup_overlay: "#80000000"
        readonly property color popup_background: colors.isDarkTheme ? "#1A1630" : colors.background
        readonly property color step_check: "#0D0A20"
        // The boxes that hold a recovery phrase or a chosen file.
        readonly property color secret_box: "#0D0A20"
        // Text written straight on such a box, dark in both themes.
        readonly property color secret_box_text: "#FFFFFF"
        readonly property color phrase_box_border: "#3C394E"
        readonly property color file_row_border: "#1C1D34"
        readonly property color apply_disabled: colors.isDarkTheme ? "#2B3044" : "#C8D4DA"
    }

    // The rows of the language lists and of the login page's developer menu.
    readonly property QtObject choice_list: QtObject {
        id: choice_listGroup
        readonly property color current_row: "#3070C8FF"
        readonly property color hovered_row: colors.isDarkTheme ? "#15FFFFFF" : "#15000000"
        readonly property color row: colors.isDarkTheme ? "#08FFFFFF" : "#08000000"
    }

    readonly property QtObject export_page: QtObject {
        id: export_pageGroup
        readonly property color background: "#0D0A21"
        readonly property color text: "#5e5e5e"
    }

    readonly property QtObject createWalletPage: QtObject {
        id: createWalletPageGroup
        readonly property color title_text: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color text: colors.isDarkTheme ? "#60FFFFFF" : "#575757"
        readonly property color separator: colors.isDarkTheme ? "#10FFFFFF" : "#05090909"
    }

    readonly property QtObject status_create_wallet: QtObject {
        id: status_create_walletGroup
        readonly property color check: "#4ACE9F"
        readonly property color text: "#3891D5"
    }

    readonly property QtObject withdraw: QtObject {
        id: withdrawGroup
        readonly property color wallet_list_background: colors.isDarkTheme ? "#19152C" : "#D9E3E5"
        readonly property color text: "#70C8FF"
        readonly property color enabled_button: "#70C8FF"
        readonly property color disabled_button: "#3D658B"
    }

    readonly property QtObject wallet_withdraw_page: QtObject {
        id: wallet_withdraw_pageGroup
        readonly property color background: colors.isDarkTheme ? "#081420" : "#F5F5F6"
        readonly property color background_list_view: colors.isDarkTheme ? "#1B2631" : "#FFFFFF"
        readonly property color box_active_color: colors.isDarkTheme ? "#043567" : "#BEE0F5"
        readonly property color color_text: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color tx_text: colors.isDarkTheme ? "#9CA4AC" : "#575757"
        readonly property color tx_coin_and_value: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color uncheckBackground: colors.isDarkTheme ? "#333D46" : "#E9E9E9"

        readonly property QtObject button_back_style: QtObject {
            id: button_back_styleGroup
            readonly property color pressed_color_icon: colors.isDarkTheme ? "#FFFFFF" : "#090909"
            readonly property color color_icon: colors.isDarkTheme ? "#F5F5F6" : "#B5B5B5"
            readonly property color selected_background: colors.isDarkTheme ? "#081420" : "#F5F5F6"
        }
    }

    readonly property QtObject loaderBlochain: QtObject {
        id: loaderBlochainGroup
        readonly property color background: colors.isDarkTheme ? "#071B30" : "#B5B5B5"
        readonly property color text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
    }

    readonly property QtObject wallet: QtObject {
        id: walletGroup
        readonly property color select_wallet_background_button: colors.isDarkTheme ? "#23283E" : "#D3D2D8"
        readonly property color select_wallet_button: colors.isDarkTheme ? "#FFFFFF" : "#23283E"
        readonly property color rename_wallet_background: colors.isDarkTheme ? "#1C1F35" : "#F2F3F7"
        readonly property color background: colors.isDarkTheme ? "#1C1F35" : "#F2F3F7"
        readonly property color shadow: colors.isDarkTheme ? "#0D0A20" : "#E3EDF2"
        readonly property color shadow_60p: colors.isDarkTheme ? "#600D0A20" : "#60E3EDF2"
        readonly property color shadow_20p: colors.isDarkTheme ? "#200D0A20" : "#20E3EDF2"
        readonly property color choose_wallet_background: colors.isDarkTheme ? "#181C33" : "#D9E3E5"
        readonly property color selected_wallet: colors.isDarkTheme ? "#181C33" : "#CDD7D9"
        readonly property color not_selected_wallet: colors.isDarkTheme ? "#121329" : "#D7DFE1"
    }

    readonly property QtObject menuPopup: QtObject {
        id: menuPopupGroup
        readonly property color background: colors.mobile_notification_settings_box
        readonly property color text: colors.def_color_text
        readonly property color border: colors.mining_text_color
    }

    readonly property QtObject wallet_page_old: QtObject {
        id: wallet_page_oldGroup
        readonly property color color_text: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color header_color: colors.isDarkTheme ? "#CFD2D4" : "#575757"
        readonly property color separator: colors.isDarkTheme ? "#22333E" : "#EFEFF0"
        readonly property color background: colors.isDarkTheme ? "#0B1C2A" : "#FBFBFB"
        readonly property color name_short_coin: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color name_coin: colors.isDarkTheme ? "#9DA5AA" : "#757575"
        readonly property color coin_price_and_balance: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color value: colors.isDarkTheme ? "#9DA5AA" : "#757575"
        readonly property color background_menu: colors.isDarkTheme ? "#071B30" : "#FFFFFF"

        // The signed percentage as one coloured font element; a value that
        // is not a number is shown as text, escaped.
        function pnlText(pnl) {
            const value = Number(pnl)
            if (value < 0)
                return '<font color="#ED6372">-' + Math.abs(value) + '%</font>'
            const shown = isFinite(value) ? String(value) : colors.richTextEscaped(pnl)
            return '<font color="#4ACE9F">+' + shown + '%</font>'
        }
    }

    readonly property QtObject menuPopup_old: QtObject {
        id: menuPopup_oldGroup
        readonly property color background: colors.isDarkTheme ? "#071B30" : "#D0E8F5"
        readonly property color text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property color border: "#575757"
    }

    readonly property QtObject dfs_page: QtObject {
        id: dfs_pageGroup
        readonly property color storage_used_background_indicator: colors.isDarkTheme ? "#535B63" : "#C3C3C3"
        readonly property color storage_used_fill_background_indicator: "#3FAFF1"
        readonly property color folder: colors.isDarkTheme ? "#0D2436" : "#EFEFF0"
        readonly property color folder_user: colors.isDarkTheme ? "#800D2436" : "#80EFEFF0"
        readonly property color folder_text: colors.isDarkTheme ? "#FFFFFF" : "#575757"
        readonly property color title: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color list_text: "#3891D5"
        readonly property color space_info_gradient_begin: "#70C8FF"
        readonly property color space_info_gradient_end: "#3891D5"
        readonly property color onboarding_file: colors.isDarkTheme ? "#1D2239" : "#DBDBDB"
        readonly property color file_size: "#9E9DA6"
        readonly property color onboarding_date_time: "#6E6E7B"
        readonly property color onboarding_box_color: "#767A9A"
        readonly property color drop_indicator_background: "#3891D5"
        readonly property color drop_indicator_text: "#FFFFFF"
        readonly property color image_container: colors.isDarkTheme ? "#081420" : "#DBDBDB"
        readonly property color created: "#6E6E7B"
        readonly property color file_infobox_background: "#1C1E35"
        readonly property color file_infobox_text: "#3891D5"
        readonly property color search_placeholder: "#8C8A96"
        readonly property color search_border_color: "#211F33"
        readonly property color column_menu_list_pressed: "#1C1F35"
        readonly property color column_menu_list_unpressed: "#181A30"
        readonly property color selected: colors.isDarkTheme ? "#1D2239" : "#DBDBDB"
        readonly property string storage_text: colors.isDarkTheme ? '<font color="#FFFFFF">Storage</font><font color="#9CA1A6"> 00.00 GB for 15 GB used</font>' : '<font color="#191919">Storage</font><font color="#575757"> 00.00 GB for 15 GB used</font>'

        // The storage line: the used space in the text colour, then the
        // capacity. `lang` is not read: passing it rebuilds the line when the
        // language changes. Both values are shown as given, escaped.
        function storage_calc_text(size, max, lang) {
            const textColor = colors.isDarkTheme ? "#FFFFFF" : "#191919"
            return '<font color="' + textColor + '">' + colors.richTextEscaped(size) + ' GB</font>'
                    + '<font color="#575468"> ' + qsTr("used of") + ' ' + colors.richTextEscaped(max) + ' GB</font>'
        }
    }

    readonly property QtObject settings_page: QtObject {
        id: settings_pageGroup
        readonly property color text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property string settings_panel_color: colors.isDarkTheme ? "#0E1D35" : "#C3C3C3"
        readonly property color separate_color: "#333743"
        readonly property color background: colors.isDarkTheme ? "#0D0B21" : "#E3EDF2"
        readonly property color card: colors.isDarkTheme ? "#8C110E24" : "#D9FFFFFF"
        readonly property color card_end: colors.isDarkTheme ? "#59133758" : "#B3E8F1F8"
        readonly property color card_end_mobile: colors.isDarkTheme ? "#1A133758" : "#66E8F1F8"
        readonly property color gradient_begin: "#3B678E"
        readonly property color gradient_end: "#122341"
        readonly property color border_color: "#283B59"
        readonly property color icon: "#70C8FF"
        readonly property color row_separator: "#19162C"
    }

    readonly property QtObject notificationPopup: QtObject {
        id: notificationPopupGroup
        readonly property color background: colors.isDarkTheme ? "#0D0B21" : "#E4EFF1"
        readonly property color icon_placeholder: colors.isDarkTheme ? "#0D0A20" : "#D9E3E5"
        readonly property color text: colors.def_color_text
        readonly property color description: "#FFFFFF"
        readonly property color border: "#263157"
        readonly property color gradient_begin: "#3B678E"
        readonly property color gradient_end: "#122341"
    }

    readonly property QtObject notification: QtObject {
        id: notificationGroup
        readonly property color border_color: "#283B59"
        readonly property color icon: "#70C8FF"
        readonly property color selected: colors.isDarkTheme ? "#111127" : "#B5BFC6"
        readonly property color unselected: colors.isDarkTheme ? "#0D0A20" : "#E4EBF1"
        readonly property color placeholder_icon_selected: colors.isDarkTheme ? "#181C33" : "#D9E3E5"
        readonly property color placeholder_icon_unselected: colors.isDarkTheme ? "#14162C" : "#D9E3E5"
        readonly property color amount_selected: "#FFFFFF"
        readonly property color amount_unselected: "#A8A7AF"
        readonly property color time: "#807E8A"
        readonly property color detail_placeholder_icon: colors.isDarkTheme ? "#181C33" : "#D9E3E5"
        readonly property color detail_placeholder_border_color: "#232A41"
    }

    readonly property QtObject vpn: QtObject {
        id: vpnGroup
        readonly property color status_disconnected: "#FF5D6E"
        readonly property color status_connecting: "#F0B503"
        readonly property color status_connected: "#70FFD4"
        readonly property color popup_gradient_begin: "#70FFD4"
        readonly property color popup_gradient_end: colors.isDarkTheme ? "#143053" : "#E3F4FF"
    }

    readonly property QtObject vpn_filters: QtObject {
        id: vpn_filtersGroup
        readonly property color card: colors.isDarkTheme ? "#16132B" : "#FFFFFF"
        readonly property color chip_track: colors.isDarkTheme ? "#0D0A20" : "#E3EDF2"
        readonly property color chip_selected: colors.isDarkTheme ? "#143053" : "#D6EBFA"
        readonly property color gold_text: "#3A3000"
    }

    readonly property QtObject onboarding: QtObject {
        id: onboardingGroup
        readonly property color close_button_pressed_color: "#69839A"
        readonly property color title: "#70C8FF"
        readonly property color description: colors.isDarkTheme ? "#C4C5CA" : colors.grape_gray_color
        readonly property color step_text: colors.isDarkTheme ? "#8B8D98" : colors.grape_gray_color
        readonly property color background: "#767A9A"
        readonly property color border: colors.isDarkTheme ? "transparent" : "#C4C5CA"
    }

    readonly property QtObject image_preview: QtObject {
        id: image_previewGroup
        readonly property color background: "#0d0d0d"
        readonly property color menu: "#2f4156"
    }

    readonly property QtObject deposit: QtObject {
        id: depositGroup
        readonly property color enabled: "#70C8FF"
        readonly property color disabled: "#3D658B"
    }

    readonly property QtObject text_field_style: QtObject {
        id: text_field_styleGroup
        readonly property string placeholder: colors.isDarkTheme ? "#FFFFFF" : "#555556"
        readonly property string background: colors.isDarkTheme ? "#0D0A20" : "#E3EDF2"
        readonly property string border_color: colors.isDarkTheme ? "#3C394E" : "#1B2631"
    }

    readonly property QtObject tarvelTextFieldDefaultStyle: QtObject {
        id: tarvelTextFieldDefaultStyleGroup
        readonly property color max_button: colors.isDarkTheme ? "#70C8FF" : "#090909"
        readonly property color name_coin: colors.isDarkTheme ? "#A4A8AD" : "#757575"
        readonly property color error_border_color: "#FF0000"
        readonly property color border_color: colors.isDarkTheme ? "#A4A8AD" : "#1B2631"
    }

    readonly property QtObject tarvelComboBoxDefaultStyle: QtObject {
        id: tarvelComboBoxDefaultStyleGroup
        readonly property color background: colors.isDarkTheme ? "#0D0A20" : "#E3EDF2"
        readonly property color selected_text: colors.isDarkTheme ? "#908E98" : "#090909"
        readonly property color border: "#3C394E"
    }

    readonly property QtObject checkBox: QtObject {
        id: checkBoxGroup
        readonly property color text: "#70C8FF"
        readonly property color checked: colors.isDarkTheme ? "#181C33" : "#FFFFFF"
        readonly property color unchecked: colors.isDarkTheme ? "#181C33" : "#FFFFFF"
        readonly property color border: checkBoxGroup.text
    }

    readonly property QtObject switch_control: QtObject {
        id: switch_controlGroup
        readonly property color indicator_color: colors.isDarkTheme ? "#1B2D42" : "#DBDBDB"
        readonly property color handled: "#3FAFF1"
        readonly property color unhandled: "#5F6C7A"
    }

    readonly property QtObject message_box: QtObject {
        id: message_boxGroup
        readonly property color background: colors.isDarkTheme ? "#2A3135" : "#F5F5F5"
        readonly property color line: colors.isDarkTheme ? "#3E464A" : "#C4C5CA"
        // The line above the notice's one button.
        readonly property color notice_line: "#FFFFFF"
    }

    readonly property QtObject blue_button: QtObject {
        id: blue_buttonGroup
        readonly property color filled_color: "#70C8FF"
        readonly property color filled_text_color: "#0D0A20"
        readonly property color disabled_text_color: colors.grape_gray_color
    }

    readonly property QtObject deep_indigo_button: QtObject {
        id: deep_indigo_buttonGroup
        readonly property color begin_gradient_color: colors.isDarkTheme ? "#1F1C31" : "#9B9B9B"
        readonly property color end_gradient_color: colors.isDarkTheme ? "#213A58" : "#B6B6B6"
    }

    readonly property QtObject button_blue_style: QtObject {
        id: button_blue_styleGroup
        readonly property string background: colors.isDarkTheme ? "#043567" : "#D0E8F5"
        readonly property color color_text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property int radius: 16
        readonly property real opacity_pressed: 0.7
    }

    readonly property QtObject button_deposit_style: QtObject {
        id: button_deposit_styleGroup
        readonly property string background: "#3891D5"
        readonly property color color_text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property int radius: 16
        readonly property real opacity_pressed: 0.7
    }

    readonly property QtObject button_withdrawal_style_old: QtObject {
        id: button_withdrawal_style_oldGroup
        readonly property string background: "transparent"
        readonly property color color_text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property int radius: 16
        readonly property real opacity_pressed: 0.7
    }

    readonly property QtObject button_deposit_style_old: QtObject {
        id: button_deposit_style_oldGroup
        readonly property string background: "#3891D5"
        readonly property color color_text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property int radius: 16
        readonly property real opacity_pressed: 0.7
    }

    readonly property QtObject wallet_menu_style_old: QtObject {
        id: wallet_menu_style_oldGroup
        readonly property string background: colors.isDarkTheme ? "#081420" : "#F5F5F6"
        readonly property color color_text: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property int radius: 16
        readonly property real opacity_pressed: 0.7
    }

    readonly property QtObject button_lightblue_style_old: QtObject {
        id: button_lightblue_style_oldGroup
        readonly property string background: "#287EC7"
        readonly property color color_text: "#FFFFFF"
        readonly property int radius: 16
        readonly property real opacity_pressed: 0.7
    }

    readonly property QtObject button_square_default_style: QtObject {
        id: button_square_default_styleGroup
        readonly property string pressed_color_icon: colors.isDarkTheme ? "#FFFFFF" : "#090909"
        readonly property string color_icon: colors.isDarkTheme ? "#6B7683" : "#B5B5B5"
        readonly property string selected_background: colors.isDarkTheme ? "#081420" : "#F5F5F6"
    }

    readonly property QtObject button_menu_square_default_style: QtObject {
        id: button_menu_square_default_styleGroup
        readonly property string pressed_color_icon: "#70C8FF"
        readonly property string color_icon: "#70C8FF"
        readonly property string selected_background: colors.isDarkTheme ? "#081420" : "#F5F5F6"
    }

    readonly property QtObject country_list: QtObject {
        id: country_listGroup
        readonly property string country_name_description: "#70C8FF"
        readonly property string country_name: colors.isDarkTheme ? "#FFFFFF" : "#0D0A20"
    }

    readonly property QtObject country_list_old: QtObject {
        id: country_list_oldGroup
        readonly property string country_name_description: colors.isDarkTheme ? "#6C727A" : "#575757"
        readonly property string country_name: colors.isDarkTheme ? "#FFFFFF" : "#191919"
    }

    readonly property QtObject disconnected_indicator: QtObject {
        id: disconnected_indicatorGroup
        readonly property string outside: colors.isDarkTheme ? "#785362" : "#F8C1C7"
        readonly property string inside: "#ED6372"
        readonly property string text_color: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property string location_text_color: colors.isDarkTheme ? "#9CA4AC" : "#848484"
    }

    readonly property QtObject in_process_indicator: QtObject {
        id: in_process_indicatorGroup
        readonly property string outside: "#FFA700"
        readonly property string inside: "#EEE600"
    }

    readonly property QtObject connected_indicator: QtObject {
        id: connected_indicatorGroup
        readonly property string outside: colors.isDarkTheme ? "#22635C" : "#B7EBD3"
        readonly property string inside: "#4BCF90"
        readonly property string text_color: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property string location_text_color: colors.isDarkTheme ? "#9CA4AC" : "#848484"
    }

    readonly property QtObject vpn_sphere: QtObject {
        id: vpn_sphereGroup
        readonly property color blue: "#70C8FF"
        readonly property color sky_blue: "#4A90E2"
    }

    readonly property QtObject quality_signal: QtObject {
        id: quality_signalGroup
        readonly property color good_quality: "#F0B503"
        readonly property color bad_quality: "#FF0D00"
        readonly property color excelent_quality_begin: "#83FFC1"
        readonly property color excelent_quality_end: "#00FF7F"
        readonly property color signal_color: "#69839A"
    }

    // The wallet page's balance panel and transaction rows.
    readonly property QtObject wallet_panel: QtObject {
        id: wallet_panelGroup
        // The chosen tab's text: white on the dark page, near-black on the light one.
        readonly property color tab_active: colors.isDarkTheme ? "#FFFFFF" : "#191919"
        readonly property color muted: "#575468"
        readonly property color mining_dot_ring: "#2B4363"
        readonly property color mining_dot: "#70C8FF"
        readonly property color tx_processing: "#D9A307"
    }

    // The transfer detail pop-up of the wallet page.
    readonly property QtObject tx_details: QtObject {
        id: tx_detailsGroup
        readonly property color caption: colors.isDarkTheme ? "#9CA4AC" : "#575468"
        readonly property color field: colors.isDarkTheme ? "#1C1F35" : "#EFEFF0"
        readonly property color copy_icon: colors.isDarkTheme ? "#9CA4AC" : "#757575"
        readonly property color border: colors.isDarkTheme ? "#3C394E" : "#B5BFC6"
        readonly property color incoming: "#22C55E"
        readonly property color outgoing: "#EF4444"
        readonly property color kind_background: colors.isDarkTheme ? "#252838" : "#E0E0E0"
        readonly property color kind_text: colors.isDarkTheme ? "#A4A8AD" : "#575468"
        readonly property color separator: colors.isDarkTheme ? "#3C394E" : "#D3D2D8"
    }

    // The wallet's flow pages: the scanner's aiming mark (a canvas style), the token form.
    readonly property QtObject wallet_flows: QtObject {
        id: wallet_flowsGroup
        readonly property string scan_mark: "#70C8FF"
        readonly property color token_refusal: "#CC5555"
        readonly property color token_letter: "#FFFFFF"
        readonly property color copy_idle: "#00000000"
    }

    // The storage page's menus and sheets (dark in both themes) and its folder
    // cards: dark with white pictures in the dark theme; in the light theme
    // the settings' light card fill with the sign-in card's edge, so that a
    // card stands apart from the page as the other light cards do, and grey
    // pictures on it.
    readonly property QtObject storage: QtObject {
        id: storageGroup
        readonly property color menu_background: "#1C1F35"
        readonly property color menu_text: "#FFFFFF"
        readonly property color folder_card: colors.isDarkTheme ? "#99171429" : colors.settings_page.card
        readonly property color folder_card_border: colors.isDarkTheme ? "#00000000" : colors.login_card.border
        // A deeper grey on the light card, where the dark theme's grey fades.
        readonly property color folder_count: colors.isDarkTheme ? "#A2A1A9" : "#676670"
        readonly property string folder_picture: colors.isDarkTheme ? "qrc:/new_design/UI/Images/new_design/folder.png" : "qrc:/new_design/UI/Images/new_design/folder_wt.png"
        readonly property string folder_options_picture: colors.isDarkTheme ? "qrc:/new_design/UI/Images/new_design/folder_options.png" : "qrc:/new_design/UI/Images/new_design/folder_options_wt.png"
    }

    // The VPN page: the flags' shadow in the light theme, the clear top of the card's edge.
    readonly property QtObject vpn_page: QtObject {
        id: vpn_pageGroup
        readonly property color flag_shadow: "#000000"
        readonly property color card_edge_clear: "#00000000"
    }

    // Colours without a theme: nothing, white, black.
    readonly property QtObject plain: QtObject {
        id: plainGroup
        readonly property color clear: "#00000000"
        readonly property color white: "#FFFFFF"
        readonly property color black: "#000000"
    }

    // Dimming layers under pop-ups, tutorials and the bug report.
    readonly property QtObject shade: QtObject {
        id: shadeGroup
        readonly property color dim: "#000000"
        readonly property color blur_tint: "#40000000"
        readonly property color tutorial_backdrop: "#0D0D0D"
        readonly property color scrim: "#80000000"
        readonly property color editor_scrim: "#F0000000"
        readonly property color thumbnail_scrim: "#CC000000"
    }

    // The dark cards of the confirmation and quit dialogs and the tutorial pop-ups.
    readonly property QtObject dialog: QtObject {
        id: dialogGroup
        readonly property color background: "#0D0B21"
        readonly property color border: "#2A4464"
        readonly property color text: "#FFFFFF"
        readonly property color text_muted: "#8A93A8"
        readonly property color accent: "#3891D5"
        readonly property color accent_pressed: "#2E7CB8"
        readonly property color pressed: "#22203A"
        readonly property color divider: "#302F41"
    }

    // The folder and wallet name dialogs.
    // The file and folder chooser.
    readonly property QtObject file_chooser: QtObject {
        id: file_chooserGroup
        readonly property color background: colors.isDarkTheme ? "#1C1F35" : "#F2F3F7"
        readonly property color border: colors.isDarkTheme ? "#2E3150" : "#C9D5DD"
        readonly property color list: colors.isDarkTheme ? "#141129" : "#FFFFFF"
        readonly property color row_picked: colors.isDarkTheme ? "#4070C8FF" : "#401F6FB2"
        readonly property color row_hovered: colors.isDarkTheme ? "#15FFFFFF" : "#12000000"
        readonly property color secondary: colors.isDarkTheme ? "#9C9AB0" : "#575468"
        readonly property color accent: colors.isDarkTheme ? "#70C8FF" : "#1F6FB2"
    }

    readonly property QtObject small_dialog: QtObject {
        id: small_dialogGroup
        readonly property color background: "#1C1F35"
        readonly property color field: "#18192F"
        readonly property color hint: "#6B6C7A"
        readonly property color text: "#FFFFFF"
        readonly property color accent: "#70C8FF"
    }

    // The tutorial player's captions and progress line.
    readonly property QtObject video: QtObject {
        id: videoGroup
        readonly property color caption_text: "#FFFFFF"
        readonly property color caption_outline: "#000000"
        readonly property color track: "#40FFFFFF"
        readonly property color progress: "#70C8FF"
    }

    // Errors and successes said in colour.
    readonly property QtObject status: QtObject {
        id: statusGroup
        readonly property color error: "#CC5555"
        readonly property color success: "#4CAF50"
    }

    // The log page's rows.
    readonly property QtObject log_page: QtObject {
        id: log_pageGroup
        readonly property color bullet: "#959AA0"
        readonly property color text: "#FFFFFF"
        readonly property color date: "#4CAF50"
        readonly property color function_name: "#00BCD4"
        readonly property color thread: "#FFC107"
        readonly property color card_pressed: "#2D2A40"
    }

    // The update page's text and its link (rich text).
    readonly property QtObject updater: QtObject {
        id: updaterGroup
        readonly property color text: "#FFFFFF"
        readonly property string link: "#70cbff"
    }

    // The storage page's context menu rows.
    readonly property QtObject storage_menu: QtObject {
        id: storage_menuGroup
        readonly property color text: "#FFFFFF"
        readonly property color highlight: "#181A30"
    }

    // The glass controls.
    readonly property QtObject glass: QtObject {
        id: glassGroup
        readonly property color label: "#FFFFFF"
        readonly property color lit: "#83FFC1"
        readonly property color main_border: "#666475"
        readonly property color second_border: "#15152A"
        readonly property color filled: "#22223D"
    }

    // The window's own title bar.
    readonly property QtObject title_bar: QtObject {
        id: title_barGroup
        readonly property color title: colors.isDarkTheme ? "#80FFFFFF" : "#80191919"
        readonly property color glyph: "#FFFFFF"
        readonly property color close: "#E81123"
        readonly property color close_pressed: "#C42B1C"
        readonly property color hover: colors.isDarkTheme ? "#18FFFFFF" : "#18000000"
        readonly property color pressed: colors.isDarkTheme ? "#28FFFFFF" : "#28000000"
    }

    // The power glyph of the VPN page.
    readonly property QtObject power_button: QtObject {
        id: power_buttonGroup
        readonly property color idle: "#2E375F"
        readonly property color active: "#70C8FF"
    }

    // The blue button's light face.
    readonly property QtObject blue_button_face: QtObject {
        id: blue_button_faceGroup
        readonly property color begin: "#F7F7F9"
        readonly property color end: "#F2F2F2"
    }

    // The message banner.
    readonly property QtObject banner: QtObject {
        id: bannerGroup
        readonly property color background: "#E6181C33"
        readonly property color error_border: "#45283D"
        readonly property color icon_background: "#1A69839A"
        readonly property color accent: "#70C8FF"
    }

    // The bug report's drawing pens (texts: the swatches compare them).
    readonly property QtObject screenshot_editor: QtObject {
        id: screenshot_editorGroup
        readonly property string pen_red: "#FF4444"
        readonly property string pen_orange: "#FFAA00"
        readonly property string pen_green: "#44CC44"
        readonly property string pen_blue: "#4488FF"
        readonly property string pen_white: "#FFFFFF"
    }

    // The celebration of a connect.
    readonly property QtObject connect_glow: QtObject {
        id: connect_glowGroup
        readonly property color spark: "#FFFFFF"
        readonly property color violet: "#8F6BFF"
    }

    // The navigation menu's buttons.
    readonly property QtObject menu_button: QtObject {
        id: menu_buttonGroup
        readonly property color badge: "#287EC7"
        readonly property color selected: "#70C8FF"
        readonly property color idle: "#575468"
    }

    // The outline button's edge and label in its three states.
    readonly property QtObject outline_button: QtObject {
        id: outline_buttonGroup
        readonly property string disabled_border: "#2A3A48"
        readonly property string disabled_label: "#4A6072"
        readonly property string lit_border: "#8AD3FF"
        readonly property string lit_label: "#BFE4FF"
        readonly property string border: "#4A7FA8"
        readonly property string label: "#70C8FF"
    }
}
