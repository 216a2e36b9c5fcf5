// A real function of one real variable, y = func(t): what a curve offers to code that expects a
// plain function. Not deleted through this interface.
#pragma once

class Function {
public:
    virtual float func(float t) const = 0;

protected:
    ~Function() = default;
};
