// The translation unit that precompiles the shared header of every target.
