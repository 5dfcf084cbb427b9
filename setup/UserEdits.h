#pragma once

#include <functional>
#include <utility>
#include <vector>

// The values the user gave one control during a visit, each with the state of the setting that
// can override the control at the time (whether the draft was an auction, say). What the control
// shows is worked out from them by its owner. Giving the control the value it shows changes
// nothing, and giving it back a value it showed before an edit undoes the edits since, the latest
// such one first: a value typed and put back leaves no trace, however many values came between,
// so the edits that count never depend on the way there. A value typed key by key is one edit, the
// value the user leaves in the box, however it was typed.
template <class Value, class State>
class UserEdits {
public:
    struct Edit {
        Value value;
        State state;
    };
    using Edits = std::vector<Edit>;
    using Shown = std::function<Value(const Edits&)>;
    using Same = std::function<bool(const Value&, const Value&)>;

    // shown gives what the control shows with a list of edits; same tells two values apart.
    void Give(const Value& value, const State& state, const Shown& shown, const Same& same = std::equal_to<Value>())
    {
        typing_ = false;
        give(value, state, shown, same);
    }
    // A keystroke: the keystrokes of one typing give one value, against the edits as they stood
    // when the typing began. A typing lasts until the box is left or the state changes.
    void Type(const Value& value, const State& state, const Shown& shown, const Same& same = std::equal_to<Value>())
    {
        if (!typing_ || !(typingState_ == state)) {
            beforeTyping_ = edits_;
            typingState_ = state;
            typing_ = true;
        }
        edits_ = beforeTyping_;
        give(value, state, shown, same);
    }
    void EndTyping() { typing_ = false; }
    // The value typed was refused: the typing leaves no edit.
    void UndoTyping()
    {
        if (typing_)
            edits_ = beforeTyping_;
        typing_ = false;
    }
    // The edits without those of a typing still open: what the box showed before it.
    const Edits& Settled() const { return typing_ ? beforeTyping_ : edits_; }
    const Edits& All() const { return edits_; }
    void Clear()
    {
        edits_.clear();
        typing_ = false;
    }
    // A value that replaces every edit before it, given the control shows it or not.
    void Replace(const Value& value, const State& state)
    {
        edits_.assign(1, {value, state});
        typing_ = false;
    }

private:
    void give(const Value& value, const State& state, const Shown& shown, const Same& same)
    {
        if (same(shown(edits_), value))
            return;
        for (Edits fewer = edits_; !fewer.empty();) {
            fewer.pop_back();
            if (same(shown(fewer), value)) {
                edits_ = std::move(fewer);
                return;
            }
        }
        edits_.push_back({value, state});
    }

    Edits edits_;
    bool typing_ = false;
    State typingState_{};
    Edits beforeTyping_;
};
