#include "harness/inspect.h"

#include <cmath>
#include <sstream>

namespace harness {

namespace {
const char* const kNotText = "\x01";

bool asNumber(const std::string& s, double& out) { return parseNumber(s, out); }

std::string fmt(double v) {
    std::ostringstream ss;
    ss << v;
    return ss.str();
}
}  // namespace

bool parseNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool parseInteger(const std::string& s, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool compareNumbers(double have, const std::string& op, double want, bool* opOk) {
    *opOk = true;
    const double eps = 1e-6 * std::max(1.0, std::fabs(want));
    if (op == "==") return std::fabs(have - want) <= eps;
    if (op == "!=") return std::fabs(have - want) > eps;
    if (op == "<") return have < want;
    if (op == "<=") return have <= want + eps;
    if (op == ">") return have > want;
    if (op == ">=") return have >= want - eps;
    *opOk = false;
    return false;
}

bool compareTexts(const std::string& have, const std::string& op, const std::string& want, bool* opOk) {
    *opOk = true;
    if (op == "==") return have == want;
    if (op == "!=") return have != want;
    if (op == "contains") return have.find(want) != std::string::npos;
    if (op == "<") return have < want;
    if (op == "<=") return have <= want;
    if (op == ">") return have > want;
    if (op == ">=") return have >= want;
    *opOk = false;
    return false;
}

std::string describeStoreValue(const engine::Store& s, const std::string& key) {
    if (!s.hasKey(key)) return "(missing)";
    std::string t = s.getString(key, kNotText);
    if (t != kNotText) return "\"" + t + "\" (text)";
    float f = s.getFloat(key, std::nanf(""));
    if (!std::isnan(f)) return fmt(f) + " (float)";
    return std::to_string(s.getInt(key)) + " (int)";
}

bool compareStore(const engine::Store& s, const std::string& key, const std::string& op, const std::string& value,
                  std::string* why) {
    bool opOk = false, ok = false;
    double want;
    const bool numeric = asNumber(value, want);
    if (!s.hasKey(key)) {
        // A missing key reads as 0 or empty, as the game reads it.
        ok = numeric ? compareNumbers(0, op, want, &opOk) : compareTexts("", op, value, &opOk);
    } else {
        std::string t = s.getString(key, kNotText);
        if (t != kNotText) {
            ok = compareTexts(t, op, value, &opOk);
        } else if (!numeric) {
            *why = "expected store " + key + " " + op + " \"" + value +
                "\", but it holds a number: " + describeStoreValue(s, key);
            return false;
        } else {
            float f = s.getFloat(key, std::nanf(""));
            const double have = std::isnan(f) ? static_cast<double>(s.getInt(key)) : static_cast<double>(f);
            ok = compareNumbers(have, op, want, &opOk);
        }
    }
    if (!opOk) {
        *why = "unknown operator \"" + op + "\" (== != < <= > >=)";
        return false;
    }
    if (!ok) *why = "expected store " + key + " " + op + " " + value + ", but it is " + describeStoreValue(s, key);
    return ok;
}

std::string describeFlag(const engine::SharedFlags::Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return fmt(*f);
    return "\"" + std::get<std::string>(v) + "\"";
}

bool compareFlag(engine::Engine& e, const std::string& name, const std::string& op, const std::string& value,
                 std::string* why) {
    auto v = e.flags().get(name);
    if (!v) {
        *why = "no shared flag \"" + name + "\"";
        return false;
    }
    bool opOk = false, ok = false;
    if (auto* b = std::get_if<bool>(&*v)) {
        double want;
        if (value == "true" || value == "false") ok = compareNumbers(*b, op, value == "true", &opOk);
        else if (asNumber(value, want)) ok = compareNumbers(*b ? 1 : 0, op, want, &opOk);
        else {
            *why = "expect flag " + name + ": a yes/no flag compares with true or false";
            return false;
        }
    } else if (auto* s = std::get_if<std::string>(&*v)) {
        ok = compareTexts(*s, op, value, &opOk);
    } else {
        double want;
        if (!asNumber(value, want)) {
            *why = "expect flag " + name + ": expected a number to compare with";
            return false;
        }
        const double have = std::holds_alternative<int>(*v) ? std::get<int>(*v) : std::get<float>(*v);
        ok = compareNumbers(have, op, want, &opOk);
    }
    if (!opOk) {
        *why = "unknown operator \"" + op + "\"";
        return false;
    }
    if (!ok) *why = "expected flag " + name + " " + op + " " + value + ", but it is " + describeFlag(*v);
    return ok;
}

bool compareText(engine::Engine& e, const std::string& object, const std::string& op, const std::string& value,
                 std::string* why) {
    engine::GameObject* o = e.findIncludingInactive(object);
    if (!o) {
        *why = "expect text: no object \"" + object + "\"";
        return false;
    }
    auto* t = o->getComponentInChildren<engine::TextRenderer>(true);
    if (!t) {
        *why = "expect text: " + object + " shows no text";
        return false;
    }
    bool opOk = false;
    bool ok = compareTexts(t->text, op, value, &opOk);
    if (!opOk) {
        *why = "unknown operator \"" + op + "\" (== != contains)";
        return false;
    }
    if (!ok) *why = "expected text of " + object + " " + op + " \"" + value + "\", but it is \"" + t->text + "\"";
    return ok;
}

}  // namespace harness
