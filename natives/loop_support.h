// natives/loop_support.h: what every looping native shares: the round cap from
// K2_LOOP_LIMIT, the unwind-signal check after each round, and loop contexts.
// Uses: core/, eval/eval.h.
#pragma once

#include "core/args.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/value.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace kelpo {

// The round cap from K2_LOOP_LIMIT, read on first use (again after state_reset): 0 means
// none, and a negative cap allows no round at all.
int64_t loop_cap();

// Counts a loop's rounds against the cap.
class LoopRounds {
public:
    LoopRounds()
        : cap_(loop_cap())
    {
    }

    // True when one more round may run; counts it.
    bool take()
    {
        if (cap_ != 0 && done_ >= cap_)
            return false;
        ++done_;
        return true;
    }

private:
    int64_t cap_;
    int64_t done_ = 0;
};

// Looks at the unwind signal after a round. break is consumed, makes [result] none
// and ends the loop; return and exit end it and are left set for the caller; an
// interrupt leaves.
inline bool loop_should_end(Value& result)
{
    switch (interp.unwind_state.signal) {
    case UnwindSignal::None:
        return false;
    case UnwindSignal::Break:
        unwind_clear();
        result = make_none();
        return true;
    case UnwindSignal::Return:
        return true;
    case UnwindSignal::Interrupt:
        raise_interrupt();
    }
    return true;
}

// A short list kept inline (on the stack, where the collector sees it) that moves to
// the heap only when it outgrows [N]: loops are entered often, and most have one word
// and a small body, so entering one allocates no list at all.
template <typename T, size_t N> class SmallList {
public:
    void push_back(const T& item)
    {
        if (spill_.empty() && size_ < N) {
            inline_[size_++] = item;
            return;
        }
        if (spill_.empty())
            spill_.assign(inline_, inline_ + size_);
        spill_.push_back(item);
        ++size_;
    }
    void pop_back()
    {
        if (!spill_.empty())
            spill_.pop_back();
        --size_;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return spill_.empty() ? inline_ : spill_.data(); }
    const T* data() const { return spill_.empty() ? inline_ : spill_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

private:
    T inline_[N] {};
    size_t size_ = 0;
    std::vector<T> spill_;
};

// The names of a loop's words.
using LoopWords = SmallList<Symbol*, 8>;

// Reads the names of a loop's words into [names]: one word, or the words of a block
// from its position (other values in the block are skipped). False when [spec] is
// neither a word nor a block.
bool loop_word_names(const Value& spec, LoopWords& names);

// The context of a loop's words, alive for one run of the loop.
//
// The words of those names in the body are bound to it in place, with no copy of the
// body, and their previous bindings are put back when the scope ends (normally, by
// break, or by an error or throw passing through). A function's body is one block
// shared by all its activations, so a loop inside a recursive function must not leave
// that block bound to its own context: the outer activation still runs it.
class LoopScope {
public:
    // A context under the current one holding [names] (all unset), made current.
    LoopScope(Symbol* const* names, int count, const Value& body);
    LoopScope(const LoopWords& names, const Value& body)
        : LoopScope(names.data(), int(names.size()), body)
    {
    }
    ~LoopScope();
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

    Context* context() const { return context_; }

    // Sets loop word [i]. The slot is looked up each time: the body may grow the
    // context (through bind), which moves its cells.
    void set(int i, const Value& value) { context_->values[i] = value; }
    const Value& get(int i) const { return context_->values[i]; }

    // Evaluates the body once with the loop context current.
    Value run_body() const;

private:
    struct Rebound {
        Series* series;
        int32_t position;
        Context* binding;
        int32_t slot_hint;
    };

    void bind_series(Series* series, int depth);
    bool first_visit(const Series* series);
    void restore_bindings();

    Context* context_;
    Context* saved_context_;
    Value body_;
    SmallList<Rebound, 16> rebound_;
    // Series already bound: each is walked once, so shared blocks and cycles cost nothing
    // more. A hash set takes over once a body holds many blocks.
    SmallList<const Series*, 16> seen_;
    std::unique_ptr<std::unordered_set<const Series*>> seen_set_;
};

} // namespace kelpo
