#pragma once

// Holds the long-operation guard for its lifetime, so that an operation that fails still ends it.
class ProcessingScope {
public:
    ProcessingScope();
    ~ProcessingScope();

    ProcessingScope(const ProcessingScope&) = delete;
    ProcessingScope& operator=(const ProcessingScope&) = delete;
};
