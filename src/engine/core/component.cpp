/*
 * Passes a component's requests on to the engine and its scheduler: switching on and off, timed
 * routines, scheduled calls and operations called by name. The component hands itself over as the
 * owner, which ties names to that component. The scheduler is reached through the owning object,
 * so those calls need a component that has been added to one.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace engine {

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (owner_) engine().liveChanged();
    // On an inactive object only the flag changes; the engine reads it when the object is
    // activated and delivers onEnable then.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (e) engine().componentEnabled(*this);
    else engine().componentDisabled(*this);
}

RoutineHandle Component::startRoutine(Routine r, std::string name) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        log("routine " + name + " not started: " + owner_->name() + " is inactive");
        return {};
    }
    return engine().scheduler().start(*this, std::move(r), std::move(name));
}
void Component::stopRoutine(RoutineHandle h) { engine().scheduler().stop(h); }
void Component::stopRoutine(std::string_view name) { engine().scheduler().stop(*this, name); }
void Component::stopAllRoutines() { engine().scheduler().stopAll(*this); }
bool Component::isRoutineRunning(std::string_view name) const { return engine().scheduler().running(*this, name); }

void Component::invoke(std::string name, double delay) {
    // With an empty callback, the name alone tells which operation to run.
    engine().scheduler().invoke(*this, std::move(name), delay, -1, {});
}
void Component::invoke(std::string name, double delay, std::function<void()> fn) {
    engine().scheduler().invoke(*this, std::move(name), delay, -1, std::move(fn));
}
void Component::invokeRepeating(std::string name, double delay, double repeat) {
    engine().scheduler().invoke(*this, std::move(name), delay, repeat, {});
}
void Component::cancelInvoke(std::string_view name) { engine().scheduler().cancelInvoke(*this, name); }
void Component::cancelInvoke() { engine().scheduler().cancelInvokes(*this); }
bool Component::isInvoking(std::string_view name) const { return engine().scheduler().invoking(*this, name); }

bool Component::call(std::string_view op, const Arg& arg) {
    if (!type_) return false;
    const OpInfo* o = type_->op(op);
    if (!o) return false;
    Arg converted;
    // The argument is converted to the kind the operation declares before the call. A missing
    // type, an unknown name or a failed conversion returns false with nothing called.
    if (!convertArg(arg, o->kind, converted)) return false;
    o->call(*this, converted);
    return true;
}

void Component::log(std::string line) const { owner_->engine().log().write(std::move(line)); }

}  // namespace engine
