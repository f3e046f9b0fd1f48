#pragma once
// Reading the game's state for scripts: store values, shared flags, animator parameters,
// texts and sounds, each compared with an operator and described when it does not match.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/shared_flags.h"
#include "engine/store/store.h"

namespace harness {

std::string describeStoreValue(const engine::Store& s, const std::string& key);
std::string describeFlag(const engine::SharedFlags::Value& v);
// OP is one of == != < <= > >=; VALUE a number or a text (quotes already removed by the
// splitter: a value that does not read as a number compares as text).
bool compareStore(const engine::Store& s, const std::string& key, const std::string& op, const std::string& value,
                  std::string* why);
bool compareFlag(engine::Engine& e, const std::string& name, const std::string& op, const std::string& value,
                 std::string* why);
bool compareAnim(engine::Engine& e, const std::string& object, const std::string& param, const std::string& op,
                 const std::string& value, std::string* why);
bool compareText(engine::Engine& e, const std::string& object, const std::string& op, const std::string& value,
                 std::string* why);
// INDEX counts the object's sound list (a sound service) or else its own sound sources.
bool checkSound(engine::Engine& e, const std::string& object, int index, bool playing, std::string* why);
bool feedMicrophone(engine::Engine& e, const std::string& wavPath, std::string* error);

// Whole-string number parsing for script words.
bool parseNumber(const std::string& s, double& out);
bool parseInteger(const std::string& s, long long& out);

bool compareNumbers(double have, const std::string& op, double want, bool* opOk);
bool compareTexts(const std::string& have, const std::string& op, const std::string& want, bool* opOk);

}  // namespace harness
