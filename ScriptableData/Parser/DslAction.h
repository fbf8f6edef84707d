#pragma once
// The semantic actions the parser calls while it expands the grammar.

namespace ScriptableData::Parser {

class DslAction {
public:
    virtual ~DslAction() = default;

    // Called with the number of every production the parser expands.
    virtual void predict(short production_number) = 0;
    // Runs semantic action number (1 to 22).
    virtual void execute(int number) = 0;
    // True once the actions cannot go on; the parser then ends at once.
    virtual bool aborted() const { return false; }
    // Whether predict does anything.  When it does not, the parser may run
    // a whole chain of expansions in one step, without naming each
    // production.
    virtual bool observesPredictions() const { return true; }
};

}
