/*
 * Cuts a script line into words, where a word's first character decides whether it is read as
 * quoted or plain, and puts texts into a form that keeps each on one output line.
 */
#include "app/script/tokenizer.h"

namespace spellspin::app {

Tokens Tokenize(std::string_view line) {
    Tokens out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') {
            break;
        }
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // The character after a backslash is taken in the same step, so \" cannot end the
                // text; apart from n, it stands for itself.
                if (q == '\\' && i < line.size()) {
                    const char e = line[i++];
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += q;
                }
            }
            if (!closed) {
                out.error = "a quoted text is not closed";
                return out;
            }
        } else {
            // Quotes and '#' are ordinary characters inside a plain word, so a#b stays one word.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word += line[i++];
            }
        }
        out.words.push_back(std::move(word));
    }
    return out;
}

std::string EscapeForOutput(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace spellspin::app
