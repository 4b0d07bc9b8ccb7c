#pragma once

#include <optional>
#include <string>

namespace spellspin::themes {

// The records of a theme settings file, one element per field. A field whose
// element is absent holds no value; an element that is present but empty
// holds the empty text.
using XmlText = std::optional<std::string>;

// The main menu's settings: the element "main_page".
struct PageXML {
    XmlText id;
    XmlText logo_image;
    XmlText bg_tile;
    XmlText container;
    XmlText menu_button_one_player;
    XmlText menu_button_tournament;
    XmlText menu_button_high_scores;
    XmlText menu_button_themes;
    XmlText top_menu_button;
    XmlText volume_button_on;
    XmlText volume_button_off;
    XmlText bottom;
    XmlText title;

    bool operator==(const PageXML&) const = default;
};

// The game screen's settings: the element "game_page".
struct GamePageXML {
    XmlText id;
    XmlText onset;
    XmlText rime;
    XmlText game_header;
    XmlText game_footer;

    bool operator==(const GamePageXML&) const = default;
};

// A whole theme settings file: the root element "theme".
struct Theme {
    XmlText id;
    XmlText author;
    XmlText date;
    std::optional<PageXML> main_page;
    std::optional<GamePageXML> game_page;

    bool operator==(const Theme&) const = default;
};

}  // namespace spellspin::themes
