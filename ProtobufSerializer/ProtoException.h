#pragma once
// Failures of the protocol codec.

#include "Common/Foundation/ClientException.h"

// A body that cannot be decoded: a truncated value, a length past the end, a
// wire type that does not fit the field, nesting beyond the reader's bound.
// (A text that is not UTF-8 is decoded with replacement characters instead.)
class ProtoException : public ClientException {
    using ClientException::ClientException;
};

// An enumeration value that has no number on the wire, or a number on the
// wire that names no value of the enumeration.
class ProtoEnumMappingException : public ProtoException {
    using ProtoException::ProtoException;
};

// A null object where the codec needs one.
class ProtoNullValueException : public ClientException {
    using ClientException::ClientException;
};
