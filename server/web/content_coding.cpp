/*
 * Works out how much a client wants a content coding from its Accept-Encoding field. ListedWeight
 * cuts the field at its commas, ParseEntry turns each piece into a name and a weight or drops it
 * as malformed, and CodingWeight supplies the default for a coding the field does not mention. The
 * pieces are views into the caller's text, so nothing is copied and no state outlasts a call.
 */
#include "server/web/content_coding.h"

#include <cctype>
#include <optional>

namespace spellspin::server {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char other than EOF, and the
        // field may hold bytes above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// A q-value as the field writes it: "0", "1", or up to three decimals
// after "0." or "1." (and no more than 1).
std::optional<double> QValue(std::string_view text) {
    if (text.empty() || (text[0] != '0' && text[0] != '1')) {
        return std::nullopt;
    }
    // In thousandths, so "0.7" is exactly the double 0.7.
    int thousandths = (text[0] - '0') * 1000;
    if (text.size() == 1) {
        return thousandths / 1000.0;
    }
    // Five characters are a digit, the point and three decimals; "0." with no decimals passes as
    // 0.
    if (text[1] != '.' || text.size() > 5) {
        return std::nullopt;
    }
    // The first decimal is worth 100 thousandths, the next 10, then 1: "0.75" adds 700 and 50 and
    // gives 0.75.
    int scale = 100;
    for (const char c : text.substr(2)) {
        if (c < '0' || c > '9' || (text[0] == '1' && c != '0')) {
            return std::nullopt;
        }
        thousandths += (c - '0') * scale;
        scale /= 10;
    }
    return thousandths / 1000.0;
}

struct Entry {
    std::string_view coding;
    double weight = 1.0;
};

// One entry of the field: "coding" or "coding;q=0.5", parameters in any case.
std::optional<Entry> ParseEntry(std::string_view part) {
    const std::size_t semicolon = part.find(';');
    Entry entry{Trimmed(part.substr(0, semicolon)), 1.0};
    if (entry.coding.empty()) {
        return std::nullopt;
    }
    if (semicolon == std::string_view::npos) {
        return entry;
    }
    // All text after the first semicolon is one parameter, so "gzip;q=0.5;x=1" hands QValue
    // "0.5;x=1", which is too long, and the entry is dropped.
    const std::string_view parameter = Trimmed(part.substr(semicolon + 1));
    const std::size_t equals = parameter.find('=');
    if (equals == std::string_view::npos || !SameName(Trimmed(parameter.substr(0, equals)), "q")) {
        return std::nullopt;
    }
    const auto weight = QValue(Trimmed(parameter.substr(equals + 1)));
    if (!weight) {
        return std::nullopt;
    }
    entry.weight = *weight;
    return entry;
}

}  // namespace

std::optional<double> ListedWeight(std::string_view acceptEncoding, std::string_view coding) {
    std::optional<double> own;
    std::optional<double> any;
    while (!acceptEncoding.empty()) {
        const std::size_t comma = acceptEncoding.find(',');
        const auto entry = ParseEntry(acceptEncoding.substr(0, comma));
        // Moves on before the entry is checked, so that skipping a malformed one cannot loop on it
        // forever.
        acceptEncoding = comma == std::string_view::npos ? std::string_view() : acceptEncoding.substr(comma + 1);
        if (!entry) {
            continue;
        }
        if (SameName(entry->coding, coding)) {
            // A repeated coding takes its last weight: "gzip;q=0.2, gzip;q=0.8" gives 0.8.
            own = entry->weight;
        } else if (entry->coding == "*") {
            any = entry->weight;
        }
    }
    // Tests presence, not value: in "gzip;q=0, *" gzip keeps its refusal of 0 instead of taking
    // the 1 of "*".
    return own ? own : any;
}

double CodingWeight(std::string_view acceptEncoding, std::string_view coding) {
    const auto listed = ListedWeight(acceptEncoding, coding);
    if (listed) {
        return *listed;
    }
    return SameName(coding, "identity") ? 1.0 : 0.0;
}

}  // namespace spellspin::server
