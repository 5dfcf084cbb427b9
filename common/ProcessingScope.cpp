/*
 * Ties the processing guard to an object's life; when the constructor throws, no destructor runs
 * and EndProcessing is not called.
 */
#include "common/ProcessingScope.h"

#include "common/ProcessingModule.h"

ProcessingScope::ProcessingScope()
{
    ProcessingModule::BeginProcessing();
}

ProcessingScope::~ProcessingScope()
{
    ProcessingModule::EndProcessing();
}
