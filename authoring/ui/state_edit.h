#pragma once
// One edit on an editor's undo stack, kept as the editor's state before and after it: undo
// puts the state before back, redo the state after. Every editor of Fabrimot that keeps its
// work as one value (the tool-word list, the themes, the quiz series, the identical-words
// series) pushes these.

#include <QUndoCommand>

#include <functional>
#include <utility>

namespace dorvel::authoring {

// How a pushed edit comes in: the editor has already shown its state after (the first
// redo, which QUndoStack::push runs, then does nothing), or it is to be shown by that redo.
enum class EditShown { by_the_push, already };

template <typename State> class StateEdit final : public QUndoCommand {
public:
    using Apply = std::function<void(const State&)>;

    // merge: edits pushed one after the other with the same number >= 0 become one step
    // (the keys typed in one box); -1 never merges.
    StateEdit(Apply apply, State before, State after, const QString& what, int merge = -1,
        EditShown shown = EditShown::by_the_push)
        : QUndoCommand(what)
        , apply_(std::move(apply))
        , before_(std::move(before))
        , after_(std::move(after))
        , merge_(merge)
        , skip_first_redo_(shown == EditShown::already)
    {
    }

    void undo() override { apply_(before_); }
    void redo() override
    {
        if (skip_first_redo_)
            skip_first_redo_ = false;
        else
            apply_(after_);
    }
    int id() const override { return merge_; }
    bool mergeWith(const QUndoCommand* other) override
    {
        if (merge_ < 0 || other->id() != merge_)
            return false;
        after_ = static_cast<const StateEdit*>(other)->after_;
        return true;
    }

private:
    Apply apply_;
    State before_;
    State after_;
    int merge_;
    bool skip_first_redo_;
};

} // namespace dorvel::authoring
