#pragma once

#include <memory>
#include <string>

#include "themes/theme_records.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::themes {

class XMLUtils {
public:
    // Reads a whole record of type T (Theme, PageXML or GamePageXML) from the
    // XML file at `path`. Any failure (a missing or unreadable file, malformed
    // XML, a document type declaration, another root element) is written to
    // the log as one error line and gives no record; nothing is thrown.
    template <typename T>
    static std::unique_ptr<T> ImportXml(const std::string& path, platform::Log& log);
};

extern template std::unique_ptr<Theme> XMLUtils::ImportXml<Theme>(const std::string&, platform::Log&);
extern template std::unique_ptr<PageXML> XMLUtils::ImportXml<PageXML>(const std::string&, platform::Log&);
extern template std::unique_ptr<GamePageXML> XMLUtils::ImportXml<GamePageXML>(const std::string&, platform::Log&);

}  // namespace spellspin::themes
