/*
 * Maps an ImportProfileError to an English message. The switch has no default, so a value outside
 * its cases leaves it and gets the general text at the end.
 */
#include "managers/profile_transfer_errors.h"

std::string import_profile_error_message(ImportProfileError error) {
    switch (error) {
    case ImportProfileError::EmptyData: return "Import data is empty";
    case ImportProfileError::EmptyCredentials: return "Login and password is empty";
    case ImportProfileError::WrongCredentials: return "The username or password entered is incorrect. Please try again";
    case ImportProfileError::InvalidJson: return "Json data is empty";
    case ImportProfileError::NotStarted: return "The node has not started yet";
    }
    return "Unknown import error";
}
