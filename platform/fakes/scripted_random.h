// A random source for tests: hands out scripted values first, then a fixed value; counts reseeds.
#pragma once
#include <deque>
#include <initializer_list>

#include "random_source.h"

namespace qzr {

class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : script(values) {}

    double next() override {
        ++draws;
        if (script.empty()) return fallback;
        double v = script.front();
        script.pop_front();
        return v;
    }
    void reseedFromClock() override { ++reseeds; }

    void push(std::initializer_list<double> values) { script.insert(script.end(), values); }

    std::deque<double> script;
    double fallback = 0.0;
    int draws = 0;
    int reseeds = 0;
};

} // namespace qzr
