/*
 * Writes the manual page as roff by walking the options of a CLI11 app that has been declared but
 * need not have parsed anything. Text taken from the app goes through Roff to be escaped, while
 * the fixed parts are written with their roff commands and escapes already in place.
 */
#include "platform/app/ManPage.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sstream>

namespace hf {
namespace {
// Text as roff reads it: backslashes and hyphens escaped, no line starting with a control character.
std::string Roff(const std::string& text) {
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        // A leading dot or quote would be read as a request and its line lost; \& prints nothing
        // but stops that, so ".5" becomes "\&.5".
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        // A copied line break makes the next character the start of a line again.
        lineStart = c == '\n';
    }
    return out;
}
}  // namespace

std::string ManPage(const CLI::App& app, const std::string& version) {
    std::ostringstream out;
    out << ".TH HOOPFIRE 6 \"\" \"hoopfire " << version << "\" \"Games\"\n";
    out << ".SH NAME\nhoopfire \\- a 3D basketball shooting game\n";
    out << ".SH SYNOPSIS\n.B hoopfire\n[\\fIoptions\\fR]\n";
    out << ".SH DESCRIPTION\n" << Roff(app.get_description()) << "\n";
    out << ".SH OPTIONS\n";
    for (const CLI::Option* opt : app.get_options()) {
        const std::string names = opt->get_name(false, true);
        if (names.empty()) continue;  // hidden
        std::string value = opt->get_option_text();
        // An option's own placeholder text wins over its type name. Plain flags have type size 0
        // and show no value.
        if (value.empty() && opt->get_type_size() != 0) value = opt->get_type_name();
        // .TP takes the next line, names and value, as the hanging tag and what follows as its
        // body, so the line breaks matter here.
        out << ".TP\n.B " << Roff(names);
        if (!value.empty()) out << " \\fI" << Roff(value) << "\\fR";
        out << "\n" << Roff(opt->get_description()) << "\n";
    }
    out << ".SH EXIT STATUS AND REPORT\n" << Roff(app.get_footer()) << "\n";
    out << ".SH FILES\n.TP\n.I $XDG_DATA_HOME/hoopfire/prefs.db\n"
           "Settings and progress (default ~/.local/share/hoopfire), unless \\-\\-data\\-dir names another folder.\n"
           ".TP\n.I $XDG_CACHE_HOME/hoopfire\nPainted court floors kept between runs; always safe to delete.\n";
    return out.str();
}

}  // namespace hf
