/*
 * Pairs a parameter name with a value whose kind the constructor chooses. The numbers have flags
 * to show that they were set, while a text counts as present when it is not empty.
 */
#pragma once

#include <string>

/// One named value of an analytics event: a text, an integer or a real number.
class TrackingParams {
public:
    TrackingParams(std::string name, std::string value) : paramName(std::move(name)), stringValue(std::move(value)) {}
    TrackingParams(std::string name, int value) : paramName(std::move(name)) { SetIntValue(value); }
    TrackingParams(std::string name, float value) : paramName(std::move(name)) { SetFloatValue(value); }

    std::string paramName;
    std::string stringValue;

    int intValue() const { return _intValue; }
    float floatValue() const { return _floatValue; }
    bool HasInt() const { return _hasIntValue; }
    bool HasFloat() const { return _hasFloatValue; }
    // Leaves the other kinds in place: on a parameter built with a float, both flags become true
    // and ForClient still sends the float.
    void SetIntValue(int value) {
        _intValue = value;
        _hasIntValue = true;
    }
    void SetFloatValue(float value) {
        _floatValue = value;
        _hasFloatValue = true;
    }

private:
    // Check the flag, not the number, since -1 is also a valid value.
    int _intValue = -1;
    bool _hasIntValue = false;
    float _floatValue = -1;
    bool _hasFloatValue = false;
};
