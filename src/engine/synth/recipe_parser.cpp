/*
 * Turns recipe JSON into the checked structs the renderer works from, throwing SoundError at the
 * first problem met. parseRecipe reads the top level, expands each layer that builds on an earlier
 * one, and hands the merged object to readLayer, which calls the smaller readers for contours,
 * envelopes, modulations, filters and notes. Each JSON object is wrapped in a Fields that carries
 * its place in the file, so a nested reader can report exactly where it stopped. Units change on
 * the way in: gains and drive go from dB to linear factors, and note times from beats to seconds
 * when a tempo is given.
 */
#include "engine/synth/recipe_parser.h"

#include "engine/synth/formant_bank.h"
#include "engine/synth/note_frequency.h"
#include "engine/synth/sound_error.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

using nlohmann::json;

// One JSON object being read, with the words that place it in the file for error messages.
class Fields {
public:
    // where_ is filled before the check, so fail() can already name the place.
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) fail("must be an object");
    }

    // Throws on every path, which lets callers end a value-returning function with it. A place
    // that is empty or ends in a space gets no colon added.
    [[noreturn]] void fail(const std::string& what) const {
        std::string text = where_;
        if (!text.empty() && text.back() != ' ') text += ": ";
        throw SoundError(text + what);
    }

    const std::string& where() const { return where_; }
    std::string inside(const std::string& part) const { return where_ + ": " + part; }

    // Makes a misspelled key an error; without this it would be ignored and the default used in
    // its place.
    void allowOnly(std::initializer_list<const char*> keys) const {
        for (const auto& item : object_.items()) {
            const std::string& key = item.key();
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
                fail("unknown field \"" + key + "\"");
        }
    }

    // A key whose value is null still counts as present, so it fails the type checks below instead
    // of taking the fallback.
    bool has(const char* key) const { return object_.contains(key); }
    const json& at(const char* key) const {
        if (!has(key)) fail(std::string("missing \"") + key + "\"");
        return object_.at(key);
    }

    // The range applies to values from the JSON, not to the fallback. Callers rely on this to pass
    // a marker outside the range, such as -1 for a sweep time limited to 0..600, which a recipe
    // then cannot write itself.
    double number(const char* key, double fallback, double low = -1e9, double high = 1e9) const {
        if (!has(key)) return fallback;
        const json& v = object_.at(key);
        if (!v.is_number()) fail(std::string("\"") + key + "\" must be a number");
        const double value = v.get<double>();
        if (!std::isfinite(value) || value < low || value > high)
            fail(std::string("\"") + key + "\" is " + v.dump() + ", must be within " + show(low) + ".." + show(high));
        return value;
    }

    double requiredNumber(const char* key, double low = -1e9, double high = 1e9) const {
        // Called only to throw when the key is missing, so the 0.0 fallback on the next line is
        // never returned.
        at(key);
        return number(key, 0.0, low, high);
    }

    bool flag(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        if (!object_.at(key).is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
        return object_.at(key).get<bool>();
    }

    std::string text(const char* key, const std::string& fallback) const {
        if (!has(key)) return fallback;
        if (!object_.at(key).is_string()) fail(std::string("\"") + key + "\" must be a string");
        return object_.at(key).get<std::string>();
    }

    // Prints a limit the way a person would write it: 600.0 dumps as "600.0" and is shown as
    // "600".
    static std::string show(double v) {
        std::string s = json(v).dump();
        if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.resize(s.size() - 2);
        return s;
    }

private:
    // A reference, not a copy: the JSON must outlive this object.
    const json& object_;
    std::string where_;
};

// Limits each time field by itself, in the unit it is written in. Sums such as start plus duration
// can go past it.
constexpr double maxSeconds = 600.0;

// A pitch: Hz, or a note name.
double pitchValue(const json& v, const Fields& owner, const std::string& key) {
    if (v.is_number()) {
        const double hz = v.get<double>();
        // Both ends are excluded, and the negated form also turns away NaN, for which every
        // comparison is false.
        if (!(hz > 0.0 && hz < 100000.0))
            owner.fail("\"" + key + "\" is " + v.dump() + ", must be a frequency above 0 Hz");
        return hz;
    }
    if (v.is_string()) {
        // noteFrequency sees only the name, so its error is caught and thrown again with the
        // owner's place in front.
        try {
            return noteFrequency(v.get<std::string>());
        } catch (const SoundError& e) {
            owner.fail(e.what());
        }
    }
    owner.fail("\"" + key + "\" must be Hz, a note name or a list of [time, value] points");
}

// The caller picks the fallback, and with it what an absent key means.
Curve::Shape shapeOf(const Fields& f, const char* key, Curve::Shape fallback) {
    const std::string name = f.text(key, "");
    if (name.empty()) return fallback;
    if (name == "linear") return Curve::Shape::Linear;
    if (name == "exp" || name == "exponential") return Curve::Shape::Exponential;
    f.fail("\"" + std::string(key) + "\" must be \"linear\" or \"exp\", not \"" + name + "\"");
}

// Hz or a note, or [[time, value], ...] with times rising; then an optional sweep object.
Contour readContour(const Fields& owner, const char* key, const char* sweepKey, bool required) {
    Contour contour;
    if (!owner.has(key)) {
        // Called for its "missing" error; it does not return here, because the key is known to be
        // absent.
        if (required) owner.at(key);
        return contour;
    }
    const json& v = owner.at(key);
    if (v.is_array()) {
        std::vector<Curve::Point> points;
        for (size_t i = 0; i < v.size(); ++i) {
            const json& p = v[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number())
                owner.fail("\"" + std::string(key) + "\" point " + std::to_string(i) + " must be [time, value]");
            const double t = p[0].get<double>();
            // Equal times pass, so two points may share a moment: times 0, 0.1, 0.1 are accepted,
            // while 0, 0.1, 0.05 fail at point 2.
            if (t < 0.0 || t > maxSeconds || (!points.empty() && t < points.back().time))
                owner.fail("\"" + std::string(key) + "\" point " + std::to_string(i) + " time must not go backwards");
            points.push_back({t, pitchValue(p[1], owner, key)});
        }
        if (points.empty()) owner.fail("\"" + std::string(key) + "\" has no points");
        // pitchValue has let through only values above zero, so the exponential curve never has to
        // start from or reach zero.
        contour.points = Curve(std::move(points), Curve::Shape::Exponential);
    } else {
        contour.points = Curve(pitchValue(v, owner, key));
    }
    if (owner.has(sweepKey)) {
        const Fields sweep(owner.at(sweepKey), owner.inside(sweepKey));
        sweep.allowOnly({"to", "time", "curve", "delay"});
        contour.sweeps = true;
        contour.sweepTo = pitchValue(sweep.at("to"), sweep, "to");
        // When absent, -1 stays and Contour::forVoice stretches the sweep over the rest of the
        // voice. An explicit 0 puts the target at the very moment the sweep begins.
        contour.sweepTime = sweep.number("time", -1.0, 0.0, maxSeconds);
        contour.sweepDelay = sweep.number("delay", 0.0, 0.0, maxSeconds);
        contour.sweepShape = shapeOf(sweep, "curve", Curve::Shape::Exponential);
    }
    return contour;
}

// An absent key gives zero rate and depth, which active() reports as off. Once the object is
// there, both must be written, though either may be 0. maxDepth is in the caller's unit: semitones
// for pitch, a 0..1 share for tremolo.
Modulation readModulation(const Fields& layer, const char* key, double maxDepth) {
    Modulation m;
    if (!layer.has(key)) return m;
    const Fields f(layer.at(key), layer.inside(key));
    f.allowOnly({"rate", "depth", "delay"});
    m.rate = f.requiredNumber("rate", 0.0, 1000.0);
    m.depth = f.requiredNumber("depth", 0.0, maxDepth);
    m.delay = f.number("delay", 0.0, 0.0, maxSeconds);
    return m;
}

EnvelopeSpec readEnvelope(const Fields& layer, Wave wave) {
    EnvelopeSpec env;
    // Set before the early return and before the object form is read, so a pluck keeps these
    // values both with no envelope at all and for whichever of the two fields an envelope object
    // leaves out.
    if (wave == Wave::Pluck) {
        env.attack = 0.001;  // the pick is sudden, but a step from silence would click
        env.release = 0.05;
    }
    if (!layer.has("envelope")) return env;
    const json& v = layer.at("envelope");
    if (v.is_array()) {
        std::vector<Curve::Point> points;
        for (size_t i = 0; i < v.size(); ++i) {
            const json& p = v[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                layer.fail("envelope point " + std::to_string(i) + " must be [time, level]");
            const double t = p[0].get<double>();
            const double level = p[1].get<double>();
            if (t < 0.0 || t > maxSeconds || (!points.empty() && t < points.back().time))
                layer.fail("envelope point " + std::to_string(i) + " time must not go backwards");
            // Drawn levels may rise above full scale, unlike sustain in the object form, which
            // stops at 1.
            if (level < 0.0 || level > 16.0)
                layer.fail("envelope point " + std::to_string(i) + " level must be within 0..16");
            points.push_back({t, level});
        }
        if (points.empty()) layer.fail("envelope has no points");
        // This flag makes EnvelopeSpec use the curve as drawn and ignore attack, decay, sustain
        // and release.
        env.points = true;
        env.curve = Curve(std::move(points), Curve::Shape::Decay);
        return env;
    }
    const Fields f(v, layer.inside("envelope"));
    f.allowOnly({"attack", "decay", "sustain", "release", "curve"});
    env.attack = f.number("attack", env.attack, 0.0, maxSeconds);
    env.decay = f.number("decay", env.decay, 0.0, maxSeconds);
    env.sustain = f.number("sustain", env.sustain, 0.0, 1.0);
    env.release = f.number("release", env.release, 0.0, maxSeconds);
    const Curve::Shape shape = shapeOf(f, "curve", Curve::Shape::Exponential);
    // Here "exp" means Decay, not the Exponential of a pitch sweep: an envelope falls to level 0,
    // which a curve of constant ratios cannot reach.
    env.shape = shape == Curve::Shape::Linear ? Curve::Shape::Linear : Curve::Shape::Decay;
    return env;
}

FilterSpec readFilter(const Fields& f) {
    f.allowOnly({"type", "poles", "cutoff", "sweep", "q"});
    FilterSpec filter;
    // A missing type ends in f.at below, which reports it as missing and not as an unknown name.
    const std::string type = f.text("type", "");
    if (type == "lowpass") filter.type = FilterType::Lowpass;
    else if (type == "highpass") filter.type = FilterType::Highpass;
    else if (type == "bandpass") filter.type = FilterType::Bandpass;
    else if (type.empty()) f.at("type");
    else f.fail("unknown filter type \"" + type + "\" (lowpass, highpass or bandpass)");
    filter.poles = static_cast<int>(f.number("poles", 2, 1, 2));
    // The default depends on the type, so the type has to be settled first.
    filter.q = f.number("q", filter.type == FilterType::Bandpass ? 2.0 : 0.7071, 0.1, 50.0);
    // Shares the pitch reader, so a cutoff can also be a note name or a list of points, with its
    // own sweep.
    filter.cutoff = readContour(f, "cutoff", "sweep", true);
    return filter;
}

NoteSpec readNote(const json& v, const Fields& layer, size_t index, double secondsPerBeat) {
    const std::string where = layer.inside("note " + std::to_string(index));
    NoteSpec note;
    // Both spellings of a note end up in this one object and pass the same checks. It has to be a
    // local that lives to the end of the function, because the Fields below only refers to it.
    json object;
    if (v.is_array()) {
        // ["C4", start, duration] or ["C4", start, duration, velocity]
        if (v.size() < 3 || v.size() > 4)
            throw SoundError(where + ": must be [note, start, duration] or [note, start, duration, velocity]");
        // The library builds a JSON object, not an array, from a list made up of pairs that each
        // start with a string.
        object = {{"note", v[0]}, {"start", v[1]}, {"duration", v[2]}};
        if (v.size() == 4) object["velocity"] = v[3];
    } else {
        object = v;
    }
    const Fields f(object, where);
    f.allowOnly({"note", "start", "duration", "velocity"});
    note.frequency = pitchValue(f.at("note"), f, "note");
    // The range is checked on the number as written, before scaling. At tempo 120 a start of 4
    // beats becomes 4 * 0.5 = 2 s.
    note.start = f.requiredNumber("start", 0.0, maxSeconds) * secondsPerBeat;
    note.duration = f.requiredNumber("duration", 0.0, maxSeconds) * secondsPerBeat;
    note.velocity = f.number("velocity", 1.0, 0.0, 1.0);
    return note;
}

// Amplitude ratio, not power: 20 dB gives 10, 0 dB gives 1 and -20 dB gives 0.1.
double decibels(double db) { return std::pow(10.0, db / 20.0); }

LayerSpec readLayer(const Fields& f, double secondsPerBeat) {
    f.allowOnly({"like",    "comment", "wave",     "start", "duration", "pitch",   "sweep",
                 "vibrato", "wander",  "duty",     "fm",    "pluck",    "density", "envelope",
                 "tremolo", "filter",  "formants", "drive", "gain",     "repeat",  "notes"});
    LayerSpec layer;
    // The wave is read first because it decides which of the other fields are allowed or required.
    const json& waveJson = f.at("wave");
    if (!waveJson.is_string()) f.fail("\"wave\" must be a string");
    const auto wave = waveFromName(waveJson.get<std::string>());
    if (!wave) f.fail("unknown wave \"" + waveJson.get<std::string>() + "\"");
    layer.wave = *wave;
    layer.start = f.number("start", 0.0, 0.0, maxSeconds);

    const bool hasNotes = f.has("notes");
    if (hasNotes) {
        if (!pitched(layer.wave)) f.fail("\"notes\" need a pitched wave");
        // Each note brings its own frequency and length, so a layer-wide value would compete with
        // them.
        for (const char* key : {"pitch", "sweep", "duration"})
            if (f.has(key)) f.fail(std::string("\"") + key + "\" and \"notes\" cannot both be given");
        const json& notes = f.at("notes");
        if (!notes.is_array() || notes.empty()) f.fail("\"notes\" must be a non-empty list");
        for (size_t i = 0; i < notes.size(); ++i) layer.notes.push_back(readNote(notes[i], f, i, secondsPerBeat));
    } else {
        // A pitched wave would report the missing pitch on the next line anyway. This catches a
        // noise with a lone sweep, which would otherwise be dropped without a word.
        if (f.has("sweep") && !f.has("pitch")) f.at("pitch");
        if (pitched(layer.wave)) layer.pitch = readContour(f, "pitch", "sweep", true);
        else if (f.has("pitch")) f.fail("\"pitch\" means nothing to a noise; shape it with a filter");
    }

    // Must come before the duration, which may be taken from the envelope.
    layer.envelope = readEnvelope(f, layer.wave);
    if (!hasNotes) {
        // Only a drawn envelope has an end of its own: points ending at 0.8 s and no duration give
        // a 0.8 s voice. An attack/decay envelope does not say how long to hold, so there the
        // duration is required.
        if (f.has("duration") || !layer.envelope.points) layer.duration = f.requiredNumber("duration", 0.0, maxSeconds);
        else layer.duration = layer.envelope.curve.endTime();
    }

    layer.duty = f.number("duty", 0.5, 0.01, 0.99);
    if (f.has("fm")) {
        if (layer.wave != Wave::Fm) f.fail("\"fm\" belongs to the fm wave");
        const Fields fm(f.at("fm"), f.inside("fm"));
        fm.allowOnly({"ratio", "index", "indexTo"});
        layer.fmRatio = fm.number("ratio", 1.0, 0.0, 64.0);
        layer.fmIndex = fm.number("index", 1.0, 0.0, 100.0);
        // Falls back to the index just read, so "index": 3 alone gives 3 at both ends and no
        // change over the voice.
        layer.fmIndexTo = fm.number("indexTo", layer.fmIndex, 0.0, 100.0);
    }
    if (f.has("pluck")) {
        if (layer.wave != Wave::Pluck) f.fail("\"pluck\" belongs to the pluck wave");
        const Fields p(f.at("pluck"), f.inside("pluck"));
        p.allowOnly({"brightness", "decay"});
        layer.brightness = p.number("brightness", 0.5, 0.0, 1.0);
        // Absent leaves 0, which stands for the string's natural ring; a written decay must be at
        // least 0.01 s.
        layer.pluckDecay = p.number("decay", 0.0, 0.01, 60.0);
    }
    if (f.has("density") && layer.wave != Wave::Crackle) f.fail("\"density\" belongs to the crackle wave");
    layer.density = layer.wave == Wave::Crackle ? f.requiredNumber("density", 0.1, 40000.0) : 0.0;

    layer.vibrato = readModulation(f, "vibrato", 24.0);
    layer.wander = readModulation(f, "wander", 24.0);
    layer.tremolo = readModulation(f, "tremolo", 1.0);
    // Tests active() and not the key, so a noise may carry a vibrato whose rate or depth is 0.
    if (!pitched(layer.wave) && (layer.vibrato.active() || layer.wander.active()))
        f.fail("\"vibrato\" and \"wander\" need a pitched wave");

    if (f.has("filter")) {
        const json& v = f.at("filter");
        // A single object is shorthand for a list of one. List order is kept, since the filters
        // run in series; an empty list means no filter.
        if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i)
                layer.filters.push_back(readFilter(Fields(v[i], f.inside("filter " + std::to_string(i)))));
        } else {
            layer.filters.push_back(readFilter(Fields(v, f.inside("filter"))));
        }
    }
    if (f.has("formants")) {
        const json& v = f.at("formants");
        if (!v.is_array() || v.empty() || v.size() > FormantBank::maxBands)
            f.fail("\"formants\" must be a list of 1 to " + std::to_string(FormantBank::maxBands) + " bands");
        for (size_t i = 0; i < v.size(); ++i) {
            const Fields band(v[i], f.inside("formant " + std::to_string(i)));
            // Type and poles are not accepted: a band is always a band pass with FilterSpec's
            // default 2 poles. readFilter cannot be used here, as it insists on a type.
            band.allowOnly({"cutoff", "sweep", "q", "gain"});
            FormantSpec formant;
            formant.band.type = FilterType::Bandpass;
            formant.band.q = band.number("q", 4.0, 0.1, 50.0);
            formant.band.cutoff = readContour(band, "cutoff", "sweep", true);
            formant.gain = decibels(band.number("gain", 0.0, -120.0, 40.0));
            layer.formants.push_back(formant);
        }
    }
    // Converted only when present, because a linear drive of 0 means no clipper. An absent key run
    // through decibels() would come out as 1 and switch the clipper on.
    if (f.has("drive")) layer.drive = decibels(f.number("drive", 0.0, -40.0, 60.0));
    layer.gain = decibels(f.number("gain", 0.0, -120.0, 40.0));

    if (f.has("repeat")) {
        const Fields r(f.at("repeat"), f.inside("repeat"));
        r.allowOnly({"count", "every", "timeJitter", "pitchJitter", "gainJitter"});
        layer.repeat.count = static_cast<int>(r.requiredNumber("count", 1, 10000));
        layer.repeat.every = r.requiredNumber("every", 0.0, maxSeconds);
        layer.repeat.timeJitter = r.number("timeJitter", 0.0, 0.0, maxSeconds);
        layer.repeat.pitchJitter = r.number("pitchJitter", 0.0, 0.0, 48.0);
        // Stays in dB, unlike the gains above, so that it can vary evenly either way around the
        // layer's gain.
        layer.repeat.gainJitter = r.number("gainJitter", 0.0, 0.0, 60.0);
    }
    return layer;
}

}  // namespace

// The parameter hides the type alias of the same name, which is why the body spells out
// nlohmann::json.
Recipe parseRecipe(const json& json, const std::string& where) {
    const Fields top(json, where);
    top.allowOnly({"comment", "layers", "sampleRate", "seed", "gain", "normalize", "fadeOut", "length", "loop",
                   "loopCrossfade", "tempo"});
    Recipe recipe;
    recipe.sampleRate = static_cast<int>(top.number("sampleRate", 44100, 8000, 192000));
    // A double holds every whole number up to this limit exactly, so the cast keeps a whole seed
    // unchanged.
    const double seed = top.number("seed", 1, 0, 4294967295.0);
    recipe.seed = static_cast<uint64_t>(seed);
    recipe.gain = decibels(top.number("gain", 0.0, -120.0, 40.0));
    // Left unset when absent, which differs from any value: the renderer then skips normalizing.
    // In the same way an unset length makes it use the end of the last voice.
    if (top.has("normalize")) recipe.normalize = top.number("normalize", 1.0, 0.001, 1.0);
    recipe.fadeOut = top.number("fadeOut", 0.0, 0.0, maxSeconds);
    if (top.has("length")) recipe.length = top.number("length", 0.0, 0.001, maxSeconds);
    recipe.loop = top.flag("loop", false);
    recipe.loopCrossfade = top.number("loopCrossfade", 0.1, 0.0, 10.0);
    const double tempo = top.number("tempo", 60.0, 1.0, 1000.0);
    // Without a tempo, note times are plain seconds. With one, 120 gives 60 / 120 = 0.5 s per
    // beat. Only note starts and durations are scaled; layer and envelope times stay in seconds.
    const double secondsPerBeat = top.has("tempo") ? 60.0 / tempo : 1.0;

    const nlohmann::json& layers = top.at("layers");
    if (!layers.is_array() || layers.empty()) top.fail("\"layers\" must be a non-empty list");
    // Holds the layers after expansion, so a layer like another that itself used "like" inherits
    // the whole chain.
    std::vector<nlohmann::json> merged;
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string place = where + ": layer " + std::to_string(i);
        nlohmann::json layer = layers[i];
        if (layer.is_object() && layer.contains("like")) {
            const nlohmann::json& like = layer["like"];
            // The type is tested first because get would throw the library's own error on a
            // string. Allowing only numbers below i means the target is already in merged and no
            // cycle can form; layer 0 can never use "like".
            if (!like.is_number_integer() || like.get<long long>() < 0 ||
                like.get<long long>() >= static_cast<long long>(i))
                throw SoundError(place + ": \"like\" must be the number of an earlier layer");
            // A copy, so changes made for this layer do not leak into the earlier one.
            nlohmann::json base = merged[like.get<size_t>()];
            // Whole fields are replaced, not blended. If the base has an envelope with attack 0.1
            // and this layer gives only {"release": 0.3}, the attack returns to its default. An
            // inherited field cannot be removed, so adding "notes" to a base with "pitch" fails in
            // readLayer.
            for (const auto& [key, value] : layer.items())
                if (key != "like") base[key] = value;
            layer = std::move(base);
        }
        merged.push_back(layer);
        // The Fields refers into merged, which is not added to again until readLayer has returned;
        // growing the vector earlier could move the object away.
        recipe.layers.push_back(readLayer(Fields(merged.back(), place), secondsPerBeat));
    }
    return recipe;
}

}  // namespace engine
