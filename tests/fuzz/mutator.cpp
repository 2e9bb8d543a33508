/*
 * Damages a copy of a file's bytes at random and records in words what was done. Mutate draws how
 * many damages to stack, and for each one either works on JSON tokens, so that whole numbers,
 * texts or brackets are hit, or on raw bytes. Each step starts from the bytes the last one left,
 * so tokens are found afresh every time. All choices draw on the caller's generator, so adding,
 * removing or reordering a draw changes what a given seed produces.
 */
#include "fuzz/mutator.h"

#include <cctype>
#include <vector>

namespace wt::fuzz {
namespace {

// `begin` is the token's first byte and `end` the one after its last; a text's range includes its
// quotes.
struct Token {
    size_t begin, end;
    char kind;  // 'n' number, 's' text, 'l' true/false/null, 'p' punctuation
};

// Splits without checking the grammar, because the text may already be damaged by an earlier step.
// Each branch moves `i` forward, so the loop ends on any input.
std::vector<Token> Tokens(const std::string& t) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < t.size()) {
        // The <cctype> functions are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '"') {
            size_t j = i + 1;
            while (j < t.size() && t[j] != '"') j += t[j] == '\\' ? 2 : 1;
            // A backslash skips two bytes, which can step past the end, and a text may lack its
            // closing quote. The minimum keeps `end` within the file: for the three bytes `"ab` it
            // gives 3, not 4.
            j = std::min(j + 1, t.size());
            out.push_back({i, j, 's'});
            i = j;
        } else if (c == '-' || std::isdigit(c)) {
            size_t j = i + 1;
            while (j < t.size() && std::string_view("0123456789.eE+-").find(t[j]) != std::string_view::npos) ++j;
            out.push_back({i, j, 'n'});
            i = j;
        } else if (std::isalpha(c)) {
            size_t j = i + 1;
            while (j < t.size() && std::isalpha(static_cast<unsigned char>(t[j]))) ++j;
            out.push_back({i, j, 'l'});
            i = j;
        } else {
            // Any other byte becomes a token of its own, including stray non-ASCII bytes outside
            // texts.
            out.push_back({i, i + 1, 'p'});
            ++i;
        }
    }
    return out;
}

// Holds the bytes being damaged, the account of what was done, and a reference to the caller's
// generator, which must outlive it.
class Damage {
public:
    Damage(std::string bytes, std::mt19937_64& rng) : bytes_(std::move(bytes)), rng_(rng) {}

    // Gives 0 to n - 1. For n = 0 it gives 0 without a draw, which is no valid index, so callers
    // check for empty lists first.
    size_t Below(size_t n) { return n ? static_cast<size_t>(rng_() % n) : 0; }
    template <class T, size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

    // The offset noted is the one in the bytes as they stand now, after any earlier damage, and
    // not in the original file.
    void Replace(size_t begin, size_t end, const std::string& with, const std::string& what) {
        Note(what + " at byte " + std::to_string(begin));
        bytes_.replace(begin, end - begin, with);
    }
    void Note(const std::string& what) { what_ += (what_.empty() ? "" : "; ") + what; }

    // One damage to a JSON text, by token.
    void Json() {
        const auto tokens = Tokens(bytes_);
        std::vector<Token> values, numbers, texts;
        for (const Token& t : tokens) {
            // Keys are texts too, so a "value" picked from this list may be the key of an object.
            if (t.kind != 'p') values.push_back(t);
            if (t.kind == 'n') numbers.push_back(t);
            if (t.kind == 's') texts.push_back(t);
        }
        // A text with no number, text or word, such as "{}", offers nothing to pick from. Past
        // this point `values` and `tokens` are not empty.
        if (values.empty()) return Bytes();
        // Values around the limits of number types: 3.5e38 is just over the largest float,
        // 2147483648 is one over the largest 32-bit signed integer, and 1e-999 is too small for a
        // double.
        static const char* const kNumbers[] = {"1e999",
                                               "-1e999",
                                               "1e308",
                                               "-1e308",
                                               "3.5e38",
                                               "-3.5e38",
                                               "1e39",
                                               "2147483648",
                                               "-2147483649",
                                               "9223372036854775808",
                                               "18446744073709551616",
                                               "-1",
                                               "0",
                                               "0.5",
                                               "1e-999",
                                               "4294967295",
                                               "1e10",
                                               "-0"};
        static const char* const kTexts[] = {R"("")",
                                             R"("\u0000")",
                                             R"("../../../../etc/passwd")",
                                             R"("/etc/passwd")",
                                             R"("#zzzzzz")",
                                             R"("$nope")",
                                             R"("${nope}")",
                                             R"("\ud800")",
                                             "\"\xff\xfe\"",
                                             R"("sprites/none.png")",
                                             R"("prefabs/none.json")",
                                             R"("Canvas/Nothing/Here")",
                                             R"(".")",
                                             R"("/")",
                                             R"("a\u0000b")"};
        // Each entry is a complete JSON value, so one put in place of a value leaves the file
        // parsable and gets as far as the checks on types.
        static const char* const kValues[] = {
            "true",   "false",    "null", "[]", "{}", "\"x\"", "0", "[0, 0]", "[1, 2, 3, 4, 5]", "{\"type\": \"Nope\"}",
            "[null]", "{\"\": 1}"};
        const Token& v = values[Below(values.size())];
        // Each number has one chance in ten, so cases 2 and 3 together give a changed type two in
        // ten. A case that lacks what it needs falls through to the next: with no numbers a text
        // is tried, and with no texts either, a value of another type.
        switch (Below(10)) {
            case 0:
                if (!numbers.empty()) {
                    const Token& n = numbers[Below(numbers.size())];
                    const std::string number = Pick(kNumbers);
                    return Replace(n.begin, n.end, number, "a number made " + number);
                }
                [[fallthrough]];
            case 1:
                if (!texts.empty()) {
                    const Token& s = texts[Below(texts.size())];
                    // The offset drawn runs from just after the opening quote to the last byte.
                    // For `"ab"` that is 1 to 3, and inserting at 3 still lands before the closing
                    // quote.
                    if (Below(2) && s.end - s.begin >= 2) {
                        // A NUL inside a text that is otherwise whole (a content path cut short by the system).
                        const size_t at = s.begin + 1 + Below(s.end - s.begin - 1);
                        return Replace(at, at, "\\u0000", "a NUL in a text");
                    }
                    return Replace(s.begin, s.end, Pick(kTexts), "a text replaced");
                }
                [[fallthrough]];
            case 2:
            case 3:
                return Replace(v.begin, v.end, Pick(kValues), "a value of another type");
            case 4: {
                // 129 is the first depth over the 128 that the game's message names; the larger
                // ones would strain a parser that recurses.
                static const size_t kDepths[] = {129, 1000, 5000, 100000};
                const size_t depth = Pick(kDepths);
                const bool lists = Below(2);
                std::string deep;
                // Depth 2 gives `[[1]]` or `{"a": {"a": 1}}`, both well formed, so the depth alone
                // is at fault.
                for (size_t i = 0; i < depth; ++i) deep += lists ? "[" : "{\"a\": ";
                deep += "1";
                for (size_t i = 0; i < depth; ++i) deep += lists ? "]" : "}";
                return Replace(v.begin, v.end, deep, "nested " + std::to_string(depth) + " deep");
            }
            case 5: {
                const Token& t = tokens[Below(tokens.size())];
                return Replace(t.begin, t.end, "", "a token lost");
            }
            case 6: {
                const Token& t = tokens[Below(tokens.size())];
                // The copy goes in directly after the token with nothing between: 12 becomes 1212,
                // and a comma becomes two.
                return Replace(t.end, t.end, bytes_.substr(t.begin, t.end - t.begin), "a token doubled");
            }
            case 7:
                if (texts.size() >= 2) {
                    // Two texts swapped: keys become unknown, paths name the wrong things.
                    const Token a = texts[Below(texts.size())], b = texts[Below(texts.size())];
                    // The swap needs the first pick to lie before the second. The same text picked
                    // twice, or the two in reverse order, falls through to cutting the file short.
                    if (a.begin < b.begin) {
                        const std::string ta = bytes_.substr(a.begin, a.end - a.begin);
                        const std::string tb = bytes_.substr(b.begin, b.end - b.begin);
                        // The later text is replaced first; doing the earlier one first would
                        // shift the later one's offsets whenever the lengths differ.
                        bytes_.replace(b.begin, b.end - b.begin, ta);
                        Replace(a.begin, a.end, tb, "two texts swapped");
                        return;
                    }
                }
                [[fallthrough]];
            case 8:
                return Truncate();
            default:
                return Bytes();
        }
    }

    // One damage to raw bytes: pictures, sounds, or JSON as a disk would damage it.
    void Bytes() {
        // An earlier damage can have cut the file to nothing, and the cases below need at least
        // one byte to index.
        if (bytes_.empty()) {
            bytes_ = std::string(1 + Below(64), '\xff');
            return Note("an empty file filled with bytes");
        }
        const size_t at = Below(bytes_.size());
        switch (Below(7)) {
            case 0:
                bytes_[at] = static_cast<char>(bytes_[at] ^ (1 << Below(8)));
                return Note("a bit flipped at byte " + std::to_string(at));
            case 1:
                bytes_[at] = static_cast<char>(Below(256));
                return Note("a byte changed at byte " + std::to_string(at));
            case 2: {
                // A header word (a size, a count, a length) set to an edge value.
                static const uint32_t kWords[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0x10000, 0xffff};
                // Picks a multiple of 4 within the first 64 bytes, so 0 to 60; a file of 10 bytes
                // allows 0 or 4. Below 4 bytes the count is 0 and the word starts at 0, with the
                // loop's bound stopping at the end of the file.
                const size_t word = Below(std::min<size_t>(bytes_.size(), 64) / 4) * 4;
                const uint32_t w = Pick(kWords);
                for (size_t i = 0; i < 4 && word + i < bytes_.size(); ++i)
                    bytes_[word + i] =
                        static_cast<char>(Below(2) ? (w >> (8 * i)) & 0xff : (w >> (8 * (3 - i))) & 0xff);
                return Note("a header word set at byte " + std::to_string(word));
            }
            case 3: {
                // The length is capped by what follows `at`: in a file of 100 bytes with `at` at
                // 90, 1 to 10 bytes go.
                const size_t n = 1 + Below(std::min<size_t>(64, bytes_.size() - at));
                return Replace(at, at + n, "", "bytes lost");
            }
            case 4: {
                const size_t n = 1 + Below(std::min<size_t>(64, bytes_.size() - at));
                return Replace(at, at, bytes_.substr(at, n), "bytes doubled");
            }
            case 5:
                return Replace(at, at, std::string(1 + Below(16), static_cast<char>(Below(256))), "bytes inserted");
            default:
                return Truncate();
        }
    }

    void Truncate() {
        // The result is below the size, so at least one byte is lost, and the file may end up
        // empty.
        const size_t keep = Below(bytes_.size());
        bytes_.resize(keep);
        Note("cut short at byte " + std::to_string(keep));
    }

    // Moves the bytes and the account out, so it can be called only on an object that is being
    // given up.
    Mutant Result() && { return {std::move(bytes_), std::move(what_)}; }

private:
    std::string bytes_;
    std::string what_;
    std::mt19937_64& rng_;
};

}  // namespace

Mutant Mutate(const std::string& original, bool json, std::mt19937_64& rng) {
    Damage d(original, rng);
    // Mostly one damage, sometimes a few on top of each other.
    const size_t roll = d.Below(20);
    // Of the 20 rolls, 0 to 11 give one damage (60%), 12 to 16 give two (25%), and 17 to 19 give
    // three or four (15%).
    const size_t count = roll < 12 ? 1 : roll < 17 ? 2 : 3 + d.Below(2);
    for (size_t i = 0; i < count; ++i) {
        // JSON files are damaged as bytes too, a fifth of the time.
        if (json && d.Below(5) != 0)
            d.Json();
        else
            d.Bytes();
    }
    return std::move(d).Result();
}

}  // namespace wt::fuzz
