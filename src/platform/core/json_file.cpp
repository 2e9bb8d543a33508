#include "platform/core/json_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace wt {
namespace {

using Json = nlohmann::json;

// Thrown by the parser's callback to stop at the first container nested too deep.
struct TooDeep {};

std::string LineAndColumn(std::string_view text, size_t at) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

bool InNumber(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

JsonError::JsonError(const std::string& name, const std::string& place, const std::string& detail)
    : std::runtime_error(name + (place.empty() ? "" : ":" + place) + ": " + detail), place_(place), detail_(detail) {}

Json ParseJsonText(std::string_view text, const std::string& name) {
    // Read through a stream, whose position tells where the parser stopped for the faults it reports
    // without one (a number out of range, a stop asked for by the callback).
    std::istringstream in{std::string(text)};
    const auto taken = [&in, &text] {
        const auto p = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        return std::min(p < 0 ? size_t{0} : static_cast<size_t>(p), text.size());
    };
    const Json::parser_callback_t bound = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(in, bound);
    } catch (const TooDeep&) {
        // The opening bracket is the last character read.
        throw JsonError(name, LineAndColumn(text, taken() - 1),
                        fmt::format("lists and objects nested more than {} deep", kMaxJsonDepth));
    } catch (const Json::parse_error& e) {
        // The library's text says where once more ("parse error at line 2, column 16: ..."): keep what follows.
        std::string what = e.what();
        if (auto pos = what.find("parse error"); pos != std::string::npos) what = what.substr(pos);
        if (auto colon = what.find(": "); what.rfind("parse error at ", 0) == 0 && colon != std::string::npos)
            what = "parse error" + what.substr(colon);
        throw JsonError(name, LineAndColumn(text, e.byte ? e.byte - 1 : 0), what);
    } catch (const Json::out_of_range&) {
        // The parser has read the number and, unless the text ends there, one character past it.
        size_t end = taken();
        if (end > 0 && !InNumber(text[end - 1])) --end;
        size_t start = end;
        while (start > 0 && InNumber(text[start - 1])) --start;
        throw JsonError(name, LineAndColumn(text, start),
                        "number " + std::string(text.substr(start, end - start)) + " is out of range");
    }
}

std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

bool ReadWholeFile(const std::filesystem::path& file, std::string& out) {
    if (file.native().find('\0') != std::string::npos) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

Json ReadJsonFile(const std::filesystem::path& file, const std::string& name) {
    std::string text;
    if (!ReadWholeFile(file, text)) throw JsonError(name, "", "cannot read the file");
    return ParseJsonText(text, name);
}

}  // namespace wt
