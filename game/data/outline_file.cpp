// Outline files: writing with exact floats, and a strict whole-file parse that commits only a complete file.
#include "data/outline_file.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace lumareef {

namespace {

// Turns a polygon outline, with the picture and settings it belongs to, into a line-based text and
// back. The writer puts out the header, the keyed lines, the vertices, the triangles and a closing
// "end" in a fixed order. Reading cuts the text into lines and words, and the parser expects
// exactly that order, stopping at the first mismatch with a line number. Writer and parser must
// therefore change together. The caller's objects are filled only after the whole text has passed.
constexpr std::string_view kMagic = "lumareef-outline 1";

// The shortest form of a float needs far fewer than 32 characters, so the conversion cannot run
// out of room and its error code is not looked at.
void appendFloat(std::string& out, float value) {
    char buffer[32];
    // Shortest form that reads back to the same float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendInt(std::string& out, long long value) {
    // The longest 64-bit value takes 20 characters with its sign, so 24 are enough.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The file's lines, each cut into words at single spaces.
class Lines {
public:
    // The lines are views into the given text, which must outlive this object and the words cut
    // from it. "a\nb\n" gives two lines, as nothing follows the last LF. A CR is not removed and
    // stays in the last word of its line.
    explicit Lines(std::string_view text) {
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                lines_.push_back(text.substr(start));  // a last line without LF: the parse then lacks "end"
                break;
            }
            lines_.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    size_t remaining() const { return lines_.size() - next_; }
    // After a line has been read, next_ is already one past its index, which is that line's number
    // counted from 1.
    size_t lineNumber() const { return next_; }

    // The next line's words; false past the last line or for an empty word (two spaces, a lead or trail).
    bool next(std::vector<std::string_view>& words) {
        words.clear();
        if (next_ >= lines_.size()) return false;
        // The position moves on before the words are checked, so an error in this line is reported
        // with its own number. An empty line fails too, since its only word is empty.
        const std::string_view line = lines_[next_++];
        size_t start = 0;
        while (true) {
            const size_t end = line.find(' ', start);
            const std::string_view word = line.substr(start, end == std::string_view::npos ? end : end - start);
            if (word.empty()) return false;
            words.push_back(word);
            if (end == std::string_view::npos) return true;
            start = end + 1;
        }
    }

private:
    std::vector<std::string_view> lines_;
    size_t next_ = 0;
};

// The whole word must be the number: "12x" fails, and so does a leading '+', a value outside the
// type's range, or a minus sign for an unsigned type. Infinity and NaN are refused for floats. On
// failure out keeps its old value.
template <class T>
bool parseNumber(std::string_view word, T& out) {
    T value{};
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

// Each line read replaces words_, so whatever is needed from a line must be taken before the next
// one is read.
class Parser {
public:
    Parser(std::string_view text, std::string& error) : lines_(text), error_(error) {}

    bool parse(OutlineSource& source, eng::PolygonInfo& outline) {
        // The two words compared here are the text of kMagic, so a new version has to be changed
        // in both places.
        if (!line("header") || !(words_.size() == 2 && words_[0] == "lumareef-outline" && words_[1] == "1"))
            return fail("not an outline file of version 1");
        // The picture name has to be a single word: a space in it would make three words and fail
        // the line.
        if (!keyed("picture", 1)) return false;
        source.picture = std::string(words_[1]);
        if (!keyed("size", 2) || !parseNumber(words_[1], source.width) || !parseNumber(words_[2], source.height) ||
            source.width <= 0 || source.height <= 0)
            return fail("bad size");
        float r[4];
        if (!keyed("rect", 4) || !floats(1, r, 4)) return fail("bad rect");
        source.rect = eng::Rect(r[0], r[1], r[2], r[3]);
        if (!keyed("epsilon", 1) || !floats(1, &source.epsilon, 1)) return fail("bad epsilon");
        if (!keyed("threshold", 1) || !floats(1, &source.threshold, 1)) return fail("bad threshold");
        outline.rect = source.rect;

        size_t vertexCount = 0;
        // Indices are 16-bit, so no vertex past the 65536th is ever used.
        if (!count("vertices", 1, std::numeric_limits<unsigned short>::max() + size_t(1), vertexCount)) return false;
        outline.vertices.reserve(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) {
            float xy[2];
            if (!line("vertex") || words_.size() != 2 || !floats(0, xy, 2)) return fail("bad vertex");
            outline.vertices.emplace_back(xy[0], xy[1]);
        }
        size_t indexCount = 0;
        if (!count("indices", 3, std::numeric_limits<size_t>::max(), indexCount)) return false;
        // The line check in count() rounds down, so 8 indices would pass with two lines left. This
        // test refuses them before the loop takes three at a time.
        if (indexCount % 3 != 0) return fail("index count is not a whole number of triangles");
        outline.indices.reserve(indexCount);
        for (size_t i = 0; i < indexCount; i += 3) {
            if (!line("triangle") || words_.size() != 3) return fail("bad triangle");
            for (const std::string_view word : words_) {
                unsigned short index = 0;
                // With 4 vertices the indices 0 to 3 pass and 4 fails, so no triangle of an
                // accepted outline points past its vertices.
                if (!parseNumber(word, index) || index >= vertexCount) return fail("bad or out-of-range index");
                outline.indices.push_back(index);
            }
        }
        if (!line("end") || !(words_.size() == 1 && words_[0] == "end")) return fail("no \"end\" line");
        if (lines_.remaining() != 0) return fail("text after \"end\"");
        return true;
    }

private:
    bool line(const char* what) {
        what_ = what;
        return lines_.next(words_);
    }
    // A line "<key> <args words>".
    bool keyed(const char* key, size_t args) {
        if (!line(key) || words_.size() != args + 1 || words_[0] != key)
            return fail(std::string("bad or missing \"") + key + "\" line");
        return true;
    }
    // Does not check that the words exist. Callers must have confirmed the number of words in the
    // line first.
    bool floats(size_t first, float* out, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (!parseNumber(words_[first + i], out[i])) return false;
        return true;
    }
    // A "<key> <n>" line whose n items (perLine to a line) fit in the lines left, so that a damaged count
    // cannot ask for memory the file does not back.
    bool count(const char* key, size_t perLine, size_t limit, size_t& out) {
        if (!keyed(key, 1) || !parseNumber(words_[1], out)) return fail(std::string("bad \"") + key + "\" count");
        // "indices 3000" needs 1000 triangle lines; with only 10 lines left it is refused before
        // any memory is reserved.
        if (out > limit || out / perLine > lines_.remaining())
            return fail(std::string("\"") + key + "\" count too large");
        return true;
    }
    bool fail(const std::string& why) {
        // The first reason wins. When keyed() has already reported a missing line, the caller's
        // more general "bad size" does not replace it.
        if (error_.empty()) error_ = "line " + std::to_string(lines_.lineNumber()) + " (" + what_ + "): " + why;
        return false;
    }

    Lines lines_;
    std::string& error_;
    std::vector<std::string_view> words_;
    const char* what_ = "";
};

}  // namespace

std::string outlineFileFor(std::string_view picture) {
    std::string out(picture);
    // The suffix follows the complete name, so any extension of the picture stays in the file
    // name.
    out += kOutlineSuffix;
    return out;
}

std::string writeOutlineFile(const OutlineSource& source, const eng::PolygonInfo& outline) {
    std::string out(kMagic);
    out += "\npicture ";
    out += source.picture;
    out += "\nsize ";
    appendInt(out, source.width);
    out += ' ';
    appendInt(out, source.height);
    out += "\nrect";
    const eng::Rect& r = source.rect;
    for (const float v : {r.origin.x, r.origin.y, r.size.width, r.size.height}) {
        out += ' ';
        appendFloat(out, v);
    }
    out += "\nepsilon ";
    appendFloat(out, source.epsilon);
    out += "\nthreshold ";
    appendFloat(out, source.threshold);
    out += "\nvertices ";
    appendInt(out, (long long)outline.vertices.size());
    for (const eng::Vec2& v : outline.vertices) {
        // The line break comes before each vertex, not after it, so the next key can supply the
        // break that ends the last one.
        out += '\n';
        appendFloat(out, v.x);
        out += ' ';
        appendFloat(out, v.y);
    }
    out += "\nindices ";
    appendInt(out, (long long)outline.indices.size());
    for (size_t i = 0; i < outline.indices.size(); ++i) {
        // Every third index starts a new line and the others follow a space, so 0 1 2 2 3 0
        // becomes the lines "0 1 2" and "2 3 0".
        out += i % 3 == 0 ? '\n' : ' ';
        appendInt(out, outline.indices[i]);
    }
    out += "\nend\n";
    return out;
}

bool readOutlineFile(std::string_view text, OutlineSource& source, eng::PolygonInfo& outline, std::string& error) {
    // Parsing fills these local objects, because a failure halfway would otherwise leave the
    // caller with a partly read outline. On failure only error changes, and on success error is
    // left alone.
    OutlineSource parsedSource;
    eng::PolygonInfo parsedOutline;
    std::string why;
    Parser parser(text, why);
    if (!parser.parse(parsedSource, parsedOutline)) {
        error = why;
        return false;
    }
    source = std::move(parsedSource);
    outline = std::move(parsedOutline);
    return true;
}

}  // namespace lumareef
