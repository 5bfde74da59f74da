// A recursive-descent reader with a depth limit, so hostile input cannot exhaust the stack.
#include "json.h"

#include <cstdlib>

namespace relay {

const Json* Json::member(std::string_view name) const {
    if (kind != Kind::Object) return nullptr;
    const auto it = members.find(std::string(name));
    return it == members.end() ? nullptr : &it->second;
}

std::string Json::stringOf(std::string_view name) const {
    const Json* value = member(name);
    return value && value->kind == Kind::String ? value->text : std::string();
}

namespace {

constexpr int MAX_DEPTH = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Json> document() {
        Json value;
        if (!parseValue(value, 0)) return std::nullopt;
        skipBlanks();
        if (pos_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }
    bool take(char c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (text_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }

    bool parseValue(Json& out, int depth) {
        if (depth > MAX_DEPTH) return false;
        skipBlanks();
        if (pos_ >= text_.size()) return false;
        switch (text_[pos_]) {
        case '{': return parseObject(out, depth);
        case '[': return parseArray(out, depth);
        case '"': out.kind = Json::Kind::String; return parseString(out.text);
        case 't':
            out.kind = Json::Kind::Bool;
            out.boolean = true;
            return word("true");
        case 'f': out.kind = Json::Kind::Bool; return word("false");
        case 'n': return word("null");
        default: return parseNumber(out);
        }
    }

    bool parseObject(Json& out, int depth) {
        out.kind = Json::Kind::Object;
        ++pos_;
        if (take('}')) return true;
        do {
            skipBlanks();
            std::string name;
            if (pos_ >= text_.size() || text_[pos_] != '"' || !parseString(name) || !take(':')) return false;
            Json value;
            if (!parseValue(value, depth + 1)) return false;
            out.members.emplace(std::move(name), std::move(value));
        } while (take(','));
        return take('}');
    }

    bool parseArray(Json& out, int depth) {
        out.kind = Json::Kind::Array;
        ++pos_;
        if (take(']')) return true;
        do {
            Json value;
            if (!parseValue(value, depth + 1)) return false;
            out.items.push_back(std::move(value));
        } while (take(','));
        return take(']');
    }

    bool parseNumber(Json& out) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
        if (pos_ == start) return false;
        const std::string digits(text_.substr(start, pos_ - start));
        char* end = nullptr;
        out.kind = Json::Kind::Number;
        out.number = std::strtod(digits.c_str(), &end);
        return end == digits.c_str() + digits.size();
    }

    bool hex4(unsigned& value) {
        if (pos_ + 4 > text_.size()) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool parseEscape(std::string& out) {
        if (pos_ >= text_.size()) return false;
        const char c = text_[pos_++];
        switch (c) {
        case '"':
        case '\\':
        case '/': out += c; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': {
            unsigned code = 0;
            if (!hex4(code)) return false;
            if (code >= 0xD800 && code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
                pos_ += 2;
                unsigned low = 0;
                if (!hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(out, code);
            return true;
        }
        default: return false;
        }
    }

    bool parseString(std::string& out) {
        ++pos_;   // the opening quote
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\')
                out += c;
            else if (!parseEscape(out))
                return false;
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}   // namespace

std::optional<Json> ParseJson(std::string_view text) { return Reader(text).document(); }

std::string QuoteJson(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}   // namespace relay
